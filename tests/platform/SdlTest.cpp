// What the game holds of SDL, it holds for exactly as long as its holder lives.

#include "platform/Sdl.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

/// A part of SDL runs while any of its holders lives, and stops with the last: the end of one holder never stops
/// another's, and nothing stays running once all are gone.
TEST(SdlSubsystemTest, RunsWhileAnyHolderLivesAndStopsWithTheLast)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    for (const Uint32 part : {Uint32{SDL_INIT_TIMER}, Uint32{SDL_INIT_AUDIO}, Uint32{SDL_INIT_VIDEO}}) {
        SCOPED_TRACE(part);
        ASSERT_EQ(SDL_WasInit(part), 0u) << "held before the test";
        {
            const SdlSubsystem first(part);
            ASSERT_TRUE(first.isRunning) << SDL_GetError();
            {
                const SdlSubsystem second(part);
                EXPECT_TRUE(second.isRunning);
            }
            EXPECT_EQ(SDL_WasInit(part), part) << "the first holder still lives";
        }
        EXPECT_EQ(SDL_WasInit(part), 0u) << "every holder is gone";
    }
}

} // namespace
} // namespace vantor
