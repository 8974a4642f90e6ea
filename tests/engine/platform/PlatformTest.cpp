/*
 * Checks plain functions that need no running engine: fitting the picture into a window, reading a
 * window size and telling web addresses from other text.
 */
#include "engine/platform/Device.h"
#include "engine/platform/ScreenFit.h"

#include <gmock/gmock.h>

using namespace engine;
using glm::ivec2;

namespace {

TEST(ScreenFitTest, AWindowThatIsTooWideOrTooTallGetsBars) {
    // The picture's width is kept between 3/7 and 3/4 of its height. A height of 1080 allows 810,
    // leaving (1920 - 810) / 2 = 555 at each side; a width of 300 allows a height of 700.
    const std::tuple<ivec2, ivec2, ivec2> cases[] = {
        {{540, 960}, {0, 0}, {540, 960}}, {{1920, 1080}, {555, 0}, {810, 1080}}, {{300, 1000}, {0, 150}, {300, 700}}};
    for (const auto& [window, origin, size] : cases) {
        EXPECT_EQ(ScreenFit::In(window).origin, origin);
        EXPECT_EQ(ScreenFit::In(window).size, size);
    }
}

TEST(ScreenFitTest, ASizeIsTwoSensibleNumbers) {
    EXPECT_EQ(ParseWindowSize("412x960"), ivec2(412, 960));
    for (const char* text : {"", "540", "540x", "x960", "540x960x1", "-540x960", "0x0", "540x99999999999"})
        EXPECT_FALSE(ParseWindowSize(text)) << text;
}

TEST(DeviceTest, OnlyWebAddressesCountAsLinks) {
    EXPECT_TRUE(Device::IsWebAddress("https://example.com/a?b=c"));
    for (const char* address : {"file:///etc/passwd", "--help", "https://a b", "http://a\nb", ""})
        EXPECT_FALSE(Device::IsWebAddress(address)) << address;
}

} // namespace
