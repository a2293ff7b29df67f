// A small painter of soft-edged shapes and lettering, for the pictures that the server hands out.
#pragma once

#include <string>
#include <vector>

namespace server {

struct Ink {
    unsigned rgb = 0;
    double alpha = 1;
};

/// Shades from the top of a shape to its bottom.
struct Wash {
    Wash(Ink flat) : top(flat), bottom(flat) {}
    Wash(Ink top, Ink bottom) : top(top), bottom(bottom) {}

    Ink top;
    Ink bottom;
};

struct Spot {
    double x = 0;
    double y = 0;
};

/// It starts transparent. Shapes are given by their centre and their half sizes.
class Sketch {
public:
    Sketch(int width, int height);

    void box(Spot center, double halfWidth, double halfHeight, Wash wash);
    void oval(Spot center, double halfWidth, double halfHeight, Wash wash);
    /// With round ends.
    void stroke(Spot from, Spot to, double radius, Ink ink);
    /// Fades from its middle outwards.
    void glow(Spot center, double radius, Ink ink);
    /// One centred line with a dark rim; nothing when the font is not installed.
    void write(const std::string& words, Spot center, int size, Wash wash);

    std::string png() const;

    const int width;
    const int height;

private:
    /// `coverage(dx, dy)` is asked for every pixel of the box, counted from its centre.
    template <class Coverage>
    void paint(Spot center, double halfWidth, double halfHeight, Wash wash, Coverage coverage);

    std::vector<unsigned char> rgba;
};

}
