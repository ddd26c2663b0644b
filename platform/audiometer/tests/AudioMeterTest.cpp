/*
 * Tests the PulseAudio meter against an unreachable server and against a private server while a
 * tone plays, and checks that an installed fake takes over audioMeter. The tone is a WAV file
 * written here byte by byte and played by paplay, spawned as a child process. The meter is then
 * polled until it hears the tone or the player has exited.
 */
#include "platform/AudioMeter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "testing/PrivatePulse.h"
#include "testing/TestPaths.h"

extern char** environ;

namespace {

using platform::AudioActivity;

// Four seconds of a loud 440 Hz tone, 16-bit mono.
std::string writeTone() {
    const std::string path = (senzo::testing::makeTempDir("tone") / "tone.wav").string();
    // 22050 Hz for 4 s gives 88200 16-bit samples, or 176400 data bytes.
    const uint32_t rate = 22050, count = rate * 4, bytes = count * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size is the 36 header bytes after this field plus the data.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // PCM format chunk: size 16, format 1, one channel, the rate, byte rate rate*2, block align 2,
    // and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < count; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(20000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return path;
}

TEST(AudioMeter, NoServerCannotBeMeasured) {
    // A socket path that cannot exist, so the connection fails, and the 500 ms timeout bounds the
    // test.
    setenv("PULSE_SERVER", "unix:/nonexistent/senzo-pulse", 1);
    platform::PulseAudioMeter meter(500);
    testing::internal::CaptureStdout();
    EXPECT_EQ(meter.measureDefaultOutput(), AudioActivity::Unmeasurable);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(meter.lastFailureCode(), 0);
    char head[32];
    std::snprintf(head, sizeof head, "FAILURE 0x%08X (%i)", static_cast<unsigned>(meter.lastFailureCode()),
                  meter.lastFailureCode());
    // rfind at position 0 asks whether the printed text begins with the expected head.
    EXPECT_EQ(printed.rfind(head, 0), 0u) << printed;
    EXPECT_NE(printed.find("windowsSoundCheck"), std::string::npos) << printed;
}

TEST(AudioMeter, PrivateServerSilentThenAudibleWhilePlaying) {
    senzo::testing::PrivatePulse pulse;
    std::string why;
    // Skips instead of failing where no private server can be started.
    if (!pulse.start(&why)) GTEST_SKIP() << "no private PulseAudio server: " << why;
    platform::PulseAudioMeter meter(3000);
    // Measured before playback, so the fresh server's monitor must read silence.
    EXPECT_EQ(meter.measureDefaultOutput(), AudioActivity::Silent);

    const std::string tone = writeTone();
    pid_t player = -1;
    char* argv[] = {const_cast<char*>("paplay"), const_cast<char*>(tone.c_str()), nullptr};
    ASSERT_EQ(posix_spawnp(&player, "paplay", nullptr, nullptr, argv, environ), 0);
    // A loaded machine may take a while to start the player: read until it is heard or has ended.
    AudioActivity seen = AudioActivity::Silent;
    bool playerEnded = false;
    while (seen != AudioActivity::Audible && !playerEnded) {
        seen = meter.measureDefaultOutput();
        // With WNOHANG, waitpid returns the pid only once the player has exited, and reaps it
        // there, so the final wait is skipped.
        playerEnded = waitpid(player, nullptr, WNOHANG) == player;
    }
    EXPECT_EQ(seen, AudioActivity::Audible);
    if (!playerEnded) waitpid(player, nullptr, 0);
}

TEST(AudioMeter, FakeIsUsedWhenInstalled) {
    platform::FakeAudioMeter fake;
    fake.activity = AudioActivity::Audible;
    platform::setAudioMeterForTesting(&fake);
    EXPECT_EQ(platform::audioMeter().measureDefaultOutput(), AudioActivity::Audible);
    EXPECT_EQ(fake.readings, 1);
    // Uninstalled so later tests get the PulseAudio meter again.
    platform::setAudioMeterForTesting(nullptr);
}

}  // namespace
