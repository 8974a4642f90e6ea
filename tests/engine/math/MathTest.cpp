/*
 * Pins down the conventions that other code counts on: rounding, the turning sense of yaw and
 * pitch, and the half-open range of random integers.
 */
#include "engine/math/Math.h"

#include "engine/math/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

using namespace engine;

TEST(Math, RoundingGoesToEvenAndIsDefinedForEveryNumber) {
    // Halves go to the even neighbour, and what does not fit an int, such as 3e9, becomes INT_MIN.
    const std::pair<double, int> cases[] = {{12.5, 12},          {13.5, 14},     {-0.5, 0},
                                            {INFINITY, INT_MIN}, {NAN, INT_MIN}, {3e9, INT_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, YawTurnsNorthToEastPitchLooksDownAndEulerAnglesComeBack) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * WorldForward, WorldRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * WorldForward, -WorldUp), 1e-5f);
    // At a pitch of 90 yaw and roll turn about the same axis, so (90, 30, 0) comes back only if
    // the whole turn is given to yaw.
    for (const Vec3& angles : {Vec3(55, 200, 10), Vec3(332, 141, 0), Vec3(90, 30, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    for (const Vec3& direction : {Vec3(0.6f, 0, -0.8f), WorldUp})
        EXPECT_LT(glm::distance(LookRotation(direction) * WorldForward, direction), 1e-5f);
}

TEST(Math, AnIntegerDrawCoversItsRangeWithoutTheUpperBound) {
    Generator generator(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(generator.Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(generator.Range(5, 5), 5);
}
