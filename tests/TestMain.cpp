#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test needs a display or a loudspeaker.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
