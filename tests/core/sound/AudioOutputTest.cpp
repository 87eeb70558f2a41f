// The sound back ends: clip lengths from WAV headers, the recording output's playing
// state on the frame clock, and the SDL2_mixer device on SDL's dummy driver.
#include <gtest/gtest.h>

#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SdlMixerOutput.h"
#include "core/sound/WavInfo.h"
#include "core/sound/SoundTestSupport.h"
#include "support/EngineFixture.h"

namespace {

TEST(WavInfo, LengthComesFromTheHeader) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<double> seconds;
    };
    std::string oddChunk = soundtest::Wav(0.5);
    // An odd-sized chunk before the data, padded to an even size.
    oddChunk.insert(36, std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0'));
    const Case cases[] = {
        {"one second", soundtest::Wav(1.0), 1.0},
        {"48 kHz", soundtest::Wav(0.25, 48000), 0.25},
        {"padded extra chunk", oddChunk, 0.5},
        {"cut short", soundtest::Wav(1.0).substr(0, 44 + 22050), 0.5},
        {"not RIFF", "RIFX" + soundtest::Wav(1.0).substr(4), std::nullopt},
        {"no data chunk", soundtest::Wav(1.0).substr(0, 36), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto seconds = audio::WavDurationSeconds(c.bytes);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.what;
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-6) << c.what;
        }
    }
}

using RecordingOutput = testsupport::EngineTest;

TEST_F(RecordingOutput, AClipPlaysForItsLengthAndALoopUntilStopped) {
    audio::RecordingAudioOutput output(3);
    Step();
    output.Play(0, soundtest::Clip("short", 0.1), false, 0.7f);
    output.Play(1, soundtest::Clip("loop", 0.1), true, 0.7f);
    EXPECT_TRUE(output.IsPlaying(0));
    Step(7);  // just over 0.1 s at 60 frames a second
    EXPECT_FALSE(output.IsPlaying(0));
    EXPECT_TRUE(output.IsPlaying(1));
    output.Stop(1);
    EXPECT_FALSE(output.IsPlaying(1));
    EXPECT_FALSE(output.IsPlaying(7)) << "no such voice";
    ASSERT_EQ(output.Events().size(), 3u);
    EXPECT_EQ(output.Events()[0].clip, "short");
    EXPECT_EQ(output.Events()[2].kind, audio::RecordingAudioOutput::Kind::Stop);
}

TEST(SdlMixerOutput, PlaysAndStopsOnTheDummyDriver) {
    std::string error;
    auto output = audio::OpenSdlMixerOutput(2, &error);
    if (!output) GTEST_SKIP() << "no audio device: " << error;
    output->Play(0, soundtest::Clip("tone", 2.0), false, 0.5f);
    output->Play(1, std::make_shared<engine::AudioClip>(engine::AudioClip{"broken", "not a wav"}), false, 0.5f);
    EXPECT_TRUE(output->IsPlaying(0));
    EXPECT_FALSE(output->IsPlaying(1)) << "an undecodable clip does not play";
    output->Stop(0);
    EXPECT_FALSE(output->IsPlaying(0));
}

}  // namespace
