// Pixels in memory, and their files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/color.hpp"

/// Rows of RGBA bytes from the top down; alpha is not multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// A transparent bitmap.
    Bitmap(int columns, int rows);

    /// The most pixels that `load` reads: a few bytes of a file (a patched asset, say) can name a size that would take
    /// gigabytes to read, and no screen wants more than this.
    static constexpr std::size_t largestLoadedPixels = 4096 * 4096;
    /// The longest side that a picture may have, across or down, whatever its pixels: each row is work of its own.
    static constexpr std::size_t largestSide = 8192;

    /// Reads a PNG or JPEG file, by the format that its first bytes name, whatever its file name says; nothing when it
    /// is missing or broken, is larger than `largestLoadedPixels` or `largestSide`, or asks its decoder for more work
    /// than a picture takes (rows of more bytes, scans, passes over a JPEG's blocks, segments or chunks beyond their
    /// bounds). What is refused is refused before the decoder does that work.
    static std::optional<Bitmap> load(const std::string& file);
    /// The picture that `load` would read from a file of these bytes, of at most `largestPixels` pixels; a larger one
    /// is refused once its decoder has read its size.
    static std::optional<Bitmap> decode(std::string_view bytes, std::size_t largestPixels);
    /// Whether `decode` reads a picture; its pixels are not kept.
    static bool decodes(std::string_view bytes, std::size_t largestPixels);
    /// What the first bytes of a picture's file say of it, read without decoding it.
    struct Header {
        int width = 0;
        int height = 0;
        bool isJpeg = false;
        std::uintmax_t fileBytes = 0;

        /// Whether its decoding surely takes a small part of a frame, whatever its file holds: its bytes are few and
        /// its side small for its kind (a JPEG may cost more for each pixel, in its passes and colours).
        bool isQuickToDecode() const;
    };
    /// The size that a PNG or JPEG file names, by the format that its first bytes name: a PNG's header, or the frame
    /// of a JPEG found by the lengths of the segments before it. Nothing when it is missing, names no such format, or
    /// names a size that `load` refuses. A picture whose decoding then fails still has a header.
    static std::optional<Header> readHeader(const std::string& file);
    /// Writes a JPEG when the name ends in ".jpg" or ".jpeg", else a PNG.
    bool save(const std::string& file) const;

    bool isEmpty() const { return pixels.empty(); }
    /// Outside the bitmap a read is transparent and a write does nothing.
    Color at(int x, int y) const;
    void set(int x, int y, const Color& color);
    /// Lays the colour over the pixel; `coverage` scales its alpha.
    void blend(int x, int y, const Color& color, double coverage = 1);
    void fill(const Color& color);
};
