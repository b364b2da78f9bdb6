// Sources through the silent backend: every play is counted by clip path and name, disabled
// sources stay quiet, voices end after their clip's length of game time, loops go on.
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/silent_backend.h"

namespace rv {
namespace {

// The path leads nowhere on purpose: the silent tests need only the name and the length, not a
// readable file.
std::shared_ptr<AudioClip> clip(const std::string& name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->file = "/nowhere/" + name + ".wav";
    c->length = length;
    return c;
}

// The engine is declared before the audio system, so it is destroyed after it; the audio system is
// built on that engine.
struct Silent : ::testing::Test {
    Engine engine;
    std::unique_ptr<AudioSystem> audio;
    void SetUp() override {
        engine.log().setEcho(false);
        // Passing true selects the silent backend, which the first test confirms by name and by
        // SDL audio staying uninitialised.
        audio = std::make_unique<AudioSystem>(engine, AudioSystem::makeBackend(true, engine.log()));
    }
};

TEST_F(Silent, HeadlessOpensNoDeviceAndCountsPlaysByPathAndName) {
    EXPECT_STREQ(audio->backend().name(), "silent");
    // The audio system also makes its backend available through the engine, and it must be the
    // very same object.
    EXPECT_EQ(engine.find<AudioBackend>(), &audio->backend());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    Object& cam = engine.createObject("Camera");
    AudioSource& src = cam.addComponent<AudioSource>(clip("Sounds/Click", 0.1f));
    src.play();
    src.play();
    src.playOneShot(clip("Sounds/Win Sound", 1.f));
    // A play can be looked up by full path, by last part or with the extension added. A folder
    // such as Sounds matches nothing, so lookups are not by prefix.
    EXPECT_EQ(audio->backend().playCount("Sounds/Click"), 2);
    EXPECT_EQ(audio->backend().playCount("Click"), 2);
    EXPECT_EQ(audio->backend().playCount("Sounds/Click.wav"), 2);
    EXPECT_EQ(audio->backend().playCount("Win Sound"), 1);
    EXPECT_EQ(audio->backend().playCount("Sounds/Pick"), 0);
    EXPECT_EQ(audio->backend().playCount("Sounds"), 0);
    EXPECT_EQ(audio->backend().totalPlays(), 3);
}

TEST_F(Silent, DisabledOrInactiveSourcePlaysNothing) {
    Object& o = engine.createObject("Body");
    AudioSource& src = o.addComponent<AudioSource>(clip("Sounds/Land", 0.2f));
    // Tries both switches separately: first the source is disabled on an active object, then it is
    // enabled on an inactive one. Neither may count a play, one-shots included.
    src.setEnabled(false);
    src.play();
    src.playOneShot(src.clip);
    o.setActive(false);
    src.setEnabled(true);
    src.play();
    EXPECT_EQ(audio->backend().totalPlays(), 0);
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(Silent, VoiceEndsAfterItsLengthAndLoopsGoOnUntilStopped) {
    Object& o = engine.createObject("Music");
    AudioSource& effect = o.addComponent<AudioSource>(clip("Sounds/Trash", 0.1f));
    effect.play();
    EXPECT_TRUE(effect.isPlaying());
    // Ten ticks make about 0.167 s, past the clip's 0.1 s. Only the ticks move time on, so the
    // test does not wait.
    for (int i = 0; i < 10; ++i) engine.tick(1.f / 60);  // a sixth of a second
    EXPECT_FALSE(effect.isPlaying());

    AudioSource& music = o.addComponent<AudioSource>(clip("Music/Background", 0.1f));
    music.loop = true;
    music.play();
    // Half a second is five times the clip's length, so a voice that did not loop would have
    // ended.
    for (int i = 0; i < 30; ++i) engine.tick(1.f / 60);
    EXPECT_TRUE(music.isPlaying());
    // The message goes to the object by name and has to reach the source's stop; the return value
    // tells that something received it.
    EXPECT_TRUE(o.sendMessage("Stop"));
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(Silent, PlayOnAwakeStartsOnEachActivationAndDeactivationStops) {
    // Created inactive, so that playOnAwake and loop can be set before the first activation reads
    // them.
    Object& o = engine.createObject("MusicAudio", nullptr, false);
    AudioSource& music = o.addComponent<AudioSource>(clip("Music/Background", 30.f));
    music.playOnAwake = true;
    music.loop = true;
    EXPECT_EQ(audio->backend().totalPlays(), 0);
    o.setActive(true);
    EXPECT_TRUE(music.isPlaying());
    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    music.setEnabled(true);
    EXPECT_TRUE(music.isPlaying());
    // One start came from activating the object and one from enabling the source again.
    EXPECT_EQ(audio->backend().playCount("Background"), 2);
}

TEST_F(Silent, CopyOfASourceHasNoVoiceOfItsOwn) {
    Object& o = engine.createObject("Door");
    AudioSource& src = o.addComponent<AudioSource>(clip("Sounds/DoorOpen", 5.f));
    src.play();
    Object& copy = engine.instantiate(o);
    AudioSource& other = *copy.getComponent<AudioSource>();
    // The copy shares the clip pointer but not the voice. Were the voice copied too, stopping the
    // copy below would silence the original.
    EXPECT_FALSE(other.isPlaying());
    EXPECT_EQ(other.clip, src.clip);
    other.stop();
    EXPECT_TRUE(src.isPlaying());
}

// The mixer path on SDL's dummy audio driver: a real device that makes no sound.
TEST(SdlMixer, PlaysAWaveOnTheDummyDriver) {
    Log log;
    log.setEcho(false);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver variable is set only around the open call, so later tests in this process do not
    // inherit it.
    auto mixer = SdlMixerBackend::open(log);
    ::unsetenv("SDL_AUDIODRIVER");
    if (!mixer) GTEST_SKIP() << "no audio driver at all";
    // A second of silence, written here.
    const std::string file = ::testing::TempDir() + "rv_tone.wav";
    {
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_TRUE(f);
        auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
        auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
        // A 44-byte header for 16-bit mono at 44100 Hz: one second is 44100 * 2 = 88200 bytes, and
        // the RIFF size is 36 more, the header without its first 8 bytes.
        std::fwrite("RIFF", 1, 4, f), u32(36 + 88200), std::fwrite("WAVEfmt ", 1, 8, f), u32(16), u16(1), u16(1),
            u32(44100), u32(88200), u16(2), u16(16), std::fwrite("data", 1, 4, f), u32(88200);
        std::vector<char> zeros(88200, 0);
        std::fwrite(zeros.data(), 1, zeros.size(), f);
        std::fclose(f);
    }
    AudioClip c{"Sounds/Tone", file, 1.f};
    const VoiceId v = mixer->play(c, 1.f, false);
    ASSERT_NE(v, kNoVoice);
    EXPECT_TRUE(mixer->isPlaying(v));
    mixer->stop(v);
    EXPECT_FALSE(mixer->isPlaying(v));
    // The voice id must differ from the stopped one even if the channel is reused, otherwise the
    // stale stop below would cut off the new sound.
    const VoiceId w = mixer->play(c, 0.5f, true);
    EXPECT_NE(w, v);  // a new voice, even on the same channel
    mixer->stop(v);   // stale: leaves the new one alone
    EXPECT_TRUE(mixer->isPlaying(w));
    AudioClip missing{"Sounds/None", "/nowhere/none.wav", 0.f};
    // A file that cannot be loaded gives kNoVoice and one log line.
    EXPECT_EQ(mixer->play(missing, 1.f, false), kNoVoice);
    EXPECT_EQ(log.count("cannot load sound"), 1);
    EXPECT_EQ(mixer->playCount("Tone"), 2);  // the mixer counts too, failed plays as well
    // Two plays of Tone and the failed one make three.
    EXPECT_EQ(mixer->totalPlays(), 3);
    std::remove(file.c_str());
}

}  // namespace
}  // namespace rv
