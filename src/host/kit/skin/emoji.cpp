// The faces of the chat's emoji.
#include <algorithm>
#include <cstdlib>

#include "host/kit/skin/painters.hpp"

namespace skin {
namespace {

// The right eye; the left one is its mirror image.
constexpr char happy[] = "M9 -4 Q17 -16 25 -4";
constexpr char wide[] = "M16 -12 L16 -4";
constexpr char squeezed[] = "M25 -14 L10 -7 L25 -2";
constexpr char narrow[] = "M9 -8 L25 -8";
constexpr char closed[] = "M9 -10 Q17 0 25 -10";
constexpr char fierce[] = "M8 -12 L25 -19 M16 -6 L16 -4";
constexpr char sad[] = "M8 -20 L25 -14 M16 -6 L16 -4";

constexpr char grin[] = "M-17 14 Q0 40 17 14 Z";
constexpr char smile[] = "M-15 17 Q0 31 15 17";
constexpr char frown[] = "M-13 26 Q0 14 13 26";
constexpr char agape[] = "M0 14 C-12 14 -12 31 0 31 C12 31 12 14 0 14";
constexpr char straight[] = "M-12 22 L12 20";

struct Expression {
    const char* eye;
    const char* mouth;
};

/// In the order of `config/emoji`, each as near to its name as it can be with no two alike.
constexpr Expression expressions[] = {
    {happy, grin},     {fierce, grin},       {wide, smile},      {narrow, grin},    {sad, frown},
    {squeezed, frown}, {fierce, agape},      {fierce, frown},    {wide, agape},     {narrow, straight},
    {wide, straight},  {squeezed, straight}, {fierce, straight}, {sad, agape},      {narrow, frown},
    {happy, smile},    {squeezed, smile},    {wide, grin},       {narrow, agape},   {closed, smile},
    {wide, frown},     {closed, frown},      {closed, grin},     {happy, straight}, {happy, frown},
    {squeezed, grin},  {sad, grin},          {closed, agape},    {sad, smile},      {squeezed, agape},
    {sad, straight},   {closed, straight},   {fierce, smile},    {narrow, smile},   {happy, agape},
};

}

void paintEmoji(const Canvas& canvas, const Look& look) {
    const auto index = static_cast<std::size_t>(std::max(1, std::atoi(look.caption.c_str())) - 1);
    const Expression& expression = expressions[index % std::size(expressions)];
    const Canvas square = look.square(canvas);
    paintSolid(square, Path::circle({0, 4}, 42), {Color::rgb(0xffe999), Color::rgb(0xf8c84e), Color::rgb(0xb97a1c)});
    // The cap shows at a glance which way is up.
    paintSolid(square, Path("M0 -42 Q26 -42 35 -22 Q16 -29 0 -29").symmetric(), hues::red, -44, -20);
    square.fill(Path::circle({0, -44}, 5), hues::gold.base);
    square.fill(Path::ellipse({21, 7, 15, 9}).paired(), hues::red.light.withAlpha(0.45));
    square.stroke(Path(expression.eye).paired(), 4.5, hues::wood.dark);
    square.stroke(expression.mouth, 4.5, hues::wood.dark);
}

}
