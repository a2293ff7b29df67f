// Boxes and frames put together from separate pictures.
#pragma once

#include <array>

#include "engine/display/image.hpp"
#include "host/kit/widget.hpp"

namespace func {

struct ThreePieces {
    std::string top{};
    std::string center{};
    std::string down{};
};

struct StitchOptions {
    double xValue = 0;
    double downY = 0;  ///< The middle of the bottom cap.
    double topY = 0;   ///< From the bottom cap's upper edge up to the middle of the top cap.
    ThreePieces pieces{};
    bool isMask = false;  ///< Lays a backing of `maskColor` behind the pieces.
    Color maskColor = Color::black(0.4);
    bool isThree = false;  ///< Shifts the middle and the bottom cap 3 units to the right.
    bool isTurn = false;   ///< Mirrors the bottom cap.
    /// In place of `downY` and `topY`: the box is this high and centred on y 0.
    std::optional<double> height{};
};

/// A top cap, a stretched middle and a bottom cap.
Group stitchingImages(Group parent, const StitchOptions& options);

struct EdgeFrameOptions {
    /// The middle of the screen otherwise.
    std::optional<double> centerX{};
    std::optional<double> centerY{};
    double width = 0;
    double height = 0;
    std::optional<Color> color{};
    /// The corners: top left, top right, bottom left, bottom right. One that is missing is the first.
    std::vector<std::string> img1{"assets/unpack/box/kuang_box9/box1.png"};
    /// The edges: bottom, top, left, right. Likewise.
    std::vector<std::string> img2{"assets/unpack/box/kuang_box9/box2.png"};
    double img1WH = 32;
    double img2WH = 8;
    std::string imgContent{};
};

/// Draws four corners and four edges straight into `group`, or without one into a new group, and returns that group.
Group stitchingImages2(Group group, const EdgeFrameOptions& options);

struct NineImageOptions {
    double width = 0;
    double height = 0;
    /// One picture, or four: top left, bottom left, bottom right, top right.
    std::vector<std::string> corner{};
    /// One picture, or four: top, left, bottom, right.
    std::vector<std::string> border{};
    std::string padding{};  ///< A picture for the middle.
    std::optional<Color> color{};
    double radius = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
};

class NineImage : public View {
public:
    NineImage(Group parent, const NineImageOptions& options);

    std::array<Image, 4> cornerImg;
    std::array<Image, 4> borderImg;

private:
    void addCorners(const std::vector<std::string>& paths, const Rect& frame);
    void addBorders(const std::vector<std::string>& paths, const Rect& frame);
};

Widget<NineImage> create9Image(Group parent, const NineImageOptions& options);

/// The frame behind a text input of that width.
Group createInputBox(Group parent, double imgWidth, double imgHeight = 49, std::optional<int> style = {});

/// The frame of a strengthened minister. Its count, when it is needed, is the child "numG".
Group createKuangImg(Group parent, int strongTimes, Size size = {160, 160}, bool needStrongTimes = true);

}
