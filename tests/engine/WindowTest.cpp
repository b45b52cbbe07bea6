#include "engine/Window.h"
#include "engine/render/DriverCall.h"

#include <SDL.h>

namespace marnavo {
namespace {

// Each buffer of a context takes the window's size in memory again, so a context asks only for those that a 2D
// picture uses: a colour buffer, and no depth, stencil or multisample one.
TEST(Window, GivesAnOpenGlContextOnlyTheColourBuffer) {
    const DriverCall opening;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    const Window window({.size = {320, 180}, .offscreen = true});
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!SDL_GL_GetCurrentContext())
        GTEST_SKIP() << "No OpenGL context can be made here";

    // Asked of the context itself, these give what it has, whatever was asked for.
    for (const auto& [attribute, name] : {std::pair{SDL_GL_DEPTH_SIZE, "depth"},
                                          {SDL_GL_STENCIL_SIZE, "stencil"},
                                          {SDL_GL_MULTISAMPLESAMPLES, "samples"}}) {
        int bits = -1;
        SDL_GL_GetAttribute(attribute, &bits);
        EXPECT_EQ(bits, 0) << name;
    }
    int red = 0;
    SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &red);
    EXPECT_GE(red, 8);
}

} // namespace
} // namespace marnavo
