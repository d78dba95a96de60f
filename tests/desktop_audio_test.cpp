// Sound on SDL_mixer: a channel per audio source, one sound at a time on it, loops that
// go on and one-shots that end, and silence, said once, when there is no sound device.
// The tests play through SDL's dummy driver, which consumes sound at the real rate.

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/sdl/audio.h"
#include "test_support.h"

namespace escape::test {
namespace {

// A mono 16-bit PCM tone of `ms` milliseconds.
void WriteWav(const std::string& path, int ms) {
  const int rate = 22050, samples = rate * ms / 1000;
  std::string data;
  for (int i = 0; i < samples; ++i) {
    auto v = static_cast<std::int16_t>((i / 25) % 2 ? 6000 : -6000);
    data.push_back(static_cast<char>(v & 0xff));
    data.push_back(static_cast<char>((v >> 8) & 0xff));
  }
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string wav = "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) +
                    u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
                    u32(static_cast<std::uint32_t>(data.size())) + data;
  WriteFile(path, wav);
}

class DesktopAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteWav(dir.File("short.wav"), 60);
    WriteWav(dir.File("long.wav"), 3000);
    WriteWav(dir.File("other.wav"), 3000);
    WriteWav(dir.File("music.wav"), 6000);
    WriteWav(dir.File("music2.wav"), 6000);
  }
  // Lets real time pass, with the once-a-frame upkeep a game would run meanwhile.
  static void Pass(sdl::SdlAudio& audio, int ms) {
    for (int t = 0; t < ms; t += 10) {
      audio.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  TempDir dir;
  const int a = 0, b = 0, c = 0;  // their addresses tell three audio sources apart
};

TEST_F(DesktopAudio, EachSourcePlaysOneSoundAtATimeOnItsOwnChannel) {
  sdl::SdlAudio audio(dir.path().string(), "dummy");
  ASSERT_FALSE(audio.silent());
  audio.Play(&a, Sound{"long.wav"}, 1, false);
  audio.Play(&b, Sound{"long.wav"}, 0.5f, false);
  EXPECT_TRUE(audio.IsPlaying(&a));
  EXPECT_TRUE(audio.IsPlaying(&b));
  EXPECT_EQ(audio.channelCount(), 2);

  // A new sound on a source replaces its old one; the other source plays on.
  audio.Play(&a, Sound{"other.wav"}, 1, false);
  EXPECT_EQ(audio.channelCount(), 2);
  EXPECT_TRUE(audio.IsPlaying(&a));
  EXPECT_TRUE(audio.IsPlaying(&b));
  EXPECT_EQ(audio.loadedSounds(), 2u) << "a sound played twice is read once";

  audio.Stop(&a);
  EXPECT_FALSE(audio.IsPlaying(&a));
  EXPECT_TRUE(audio.IsPlaying(&b));
  // Playing no sound silences the source.
  audio.Play(&b, Sound{}, 1, false);
  EXPECT_FALSE(audio.IsPlaying(&b));

  // A source that is gone gives its channel to the next one.
  audio.Release(&a);
  audio.Play(&c, Sound{"long.wav"}, 1, false);
  EXPECT_EQ(audio.channelCount(), 2);
  EXPECT_TRUE(audio.IsPlaying(&c));
  EXPECT_FALSE(audio.IsPlaying(&a));
}

TEST_F(DesktopAudio, OneShotsEndLoopsGoOnAndALoopChangeTakesEffect) {
  sdl::SdlAudio audio(dir.path().string(), "dummy");
  audio.Play(&a, Sound{"short.wav"}, 1, false);
  audio.Play(&b, Sound{"short.wav"}, 1, true);
  audio.Play(&c, Sound{"short.wav"}, 1, false);
  audio.SetLoop(&c, true);  // while it plays: it repeats from the end of this pass
  Pass(audio, 300);
  EXPECT_FALSE(audio.IsPlaying(&a));
  EXPECT_TRUE(audio.IsPlaying(&b));
  EXPECT_TRUE(audio.IsPlaying(&c));

  // Loops switched off end where the current pass ends.
  audio.SetLoop(&b, false);
  audio.SetLoop(&c, false);
  Pass(audio, 300);
  EXPECT_FALSE(audio.IsPlaying(&b));
  EXPECT_FALSE(audio.IsPlaying(&c));
}

// Music is streamed from its file, not decoded whole; it starts at the next once-a-frame
// upkeep, after the frame that asked for it is on screen, and one source streams at a time.
TEST_F(DesktopAudio, LongSoundsStreamOneAtATimeFromTheNextUpdate) {
  sdl::SdlAudio audio(dir.path().string(), "dummy");
  audio.Play(&a, Sound{"music.wav"}, 1, true);
  audio.Play(&c, Sound{"long.wav"}, 1, false);
  EXPECT_TRUE(audio.Streamed("music.wav"));
  EXPECT_FALSE(audio.Streamed("long.wav")) << "a three-second effect is held decoded";
  EXPECT_TRUE(audio.IsPlaying(&a)) << "asked for, it counts as playing before it starts";
  Pass(audio, 100);
  EXPECT_TRUE(audio.IsPlaying(&a));

  audio.Play(&b, Sound{"music2.wav"}, 1, false);
  Pass(audio, 50);
  EXPECT_TRUE(audio.IsPlaying(&b));
  EXPECT_FALSE(audio.IsPlaying(&a)) << "the stream went to the source that asked last";
  EXPECT_TRUE(audio.IsPlaying(&c)) << "effects play on beside the stream";

  audio.SetLoop(&b, true);  // restarts the stream where it stands, looping
  Pass(audio, 50);
  EXPECT_TRUE(audio.IsPlaying(&b));
  audio.Stop(&b);
  EXPECT_FALSE(audio.IsPlaying(&b));
  audio.Play(&a, Sound{"music.wav"}, 1, false);
  audio.Release(&a);
  Pass(audio, 20);
  EXPECT_FALSE(audio.IsPlaying(&a));
}

TEST_F(DesktopAudio, WithoutASoundDeviceTheGameGoesOnSilentlyAndSaysSoOnce) {
  ::testing::internal::CaptureStderr();
  {
    sdl::SdlAudio audio(dir.path().string(), "no-such-driver");
    EXPECT_TRUE(audio.silent());
    audio.Play(&a, Sound{"long.wav"}, 1, true);
    audio.SetVolume(&a, 0.5f);
    audio.SetLoop(&a, false);
    audio.Update();
    EXPECT_FALSE(audio.IsPlaying(&a));
    audio.Stop(&a);
    audio.Release(&a);
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("playing silently"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(DesktopAudio, AnUnreadableSoundIsReportedOnceAndSkipped) {
  WriteFile(dir.File("broken.wav"), "not a sound");
  sdl::SdlAudio audio(dir.path().string(), "dummy");
  ::testing::internal::CaptureStderr();
  audio.Play(&a, Sound{"broken.wav"}, 1, false);
  audio.Play(&a, Sound{"broken.wav"}, 1, false);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(audio.IsPlaying(&a));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("broken.wav"), std::string::npos) << err;
}

}  // namespace
}  // namespace escape::test
