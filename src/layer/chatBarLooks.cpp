#include "layer/chatBarLooks.hpp"

#include "launch/screen.hpp"

namespace commonLayer {
namespace {

const ChatBarLook::Colors light{.noticeLabel = "newColor1",
                                .notice = "newColor1",
                                .name = "newColor1",
                                .text = "newColor1",
                                .other = "newColor1",
                                .reference = "newColor2"};

const ChatBarLook looks[] = {
    {.picture = "assets/unpack/box_new/big_chat_bar_box.png", .size = {screenW(), 77}, .hasRedDot = true},
    {.fadeBox = 6, .size = {600, 45}},
    {.picture = "assets/unpack/box_new/board_bottom_box_long.png",
     .textSize = 26,
     .colors = {.name = "newColor2", .text = "newColor6"}},
    {.picture = "assets/unpack/box_new/mainscene_chat_box.png",
     .textSize = 26,
     .colors = light,
     .hasArrow = true,
     .hasWood = true,
     .hasNewIcon = true},
    {.fadeBox = 6, .size = {600, 58}, .colors = {.name = "newColor2", .text = "newColor12"}},
    {.fadeBox = 48, .size = {screenW(), 67}, .textSize = 26, .colors = light},
    {.picture = "assets/unpack/box_new/chat_box_bg_7.png", .textSize = 26, .colors = light, .hasArrow = true},
};

}

const ChatBarLook& chatBarLook(int style) {
    const ChatBarLook* look = nth(looks, style);
    return look ? *look : looks[0];
}

}
