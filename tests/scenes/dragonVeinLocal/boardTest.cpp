#include <gtest/gtest.h>

#include "support/client.hpp"

TEST(LightingBoard, Opens) {}
