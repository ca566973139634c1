// The sound driver's transport: every command code, the order within a frame, the status it reports
// in the command area, and unknown codes.
#include "sound_fixture.h"

namespace {

// The same command area is reached from two sides: writes go over the guest bus at SND + AREA,
// while checks read bv_sound_ram at AREA directly.
constexpr uint32_t SND = 0x25A00000u;
constexpr uint32_t AREA = 0x2000u;

class Driver : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The area's offset is stored big-endian in the sound RAM header, after the base setup.
        // The commands and status checks below rely on this location.
        sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, AREA);
    }
    // One command through the guest's command area: parameter bytes, then the code halfword.
    static void send(uint8_t code, std::vector<uint8_t> p = {}) {
        // Parameters go first so that they are in place when the code halfword is written. The
        // code sits in the high byte, so 0x85 is written as 0x8500. Later sends reuse the same
        // bytes before a frame has run, so each command has to be taken up before the next one
        // overwrites it.
        for (size_t i = 0; i < p.size(); ++i) sh2_bus_wr8(SND + AREA + 2 + (uint32_t)i, p[i]);
        sh2_bus_wr16(SND + AREA, (uint32_t)code << 8);
    }
    static uint8_t ram(uint32_t off) { return bv_sound_ram[AREA + off]; }
};

TEST_F(Driver, EveryCodeIsDispatched) {
    testing::internal::CaptureStderr();
    // The bytes are slot, bank, song and priority, as the checks on slot 3 show.
    send(0x01, {3, 2, 9, 4});
    send(0x01, {5, 1, 1, 1});
    // Slot, volume and rate: with rate 0 the new volume is in force after one frame, while rate 10
    // on slot 5 starts a fade.
    send(0x05, {3, 40, 0});
    send(0x05, {5, 100, 10});
    // The tempo is the signed big-endian halfword 0xFF80, which is -128; the 0xEE before it must
    // not affect the result.
    send(0x07, {3, 0xEE, 0xFF, 0x80});
    send(0x03, {5});
    send(0x09, {0x12, 0x34, 0x56, 0x78});
    send(0x0A);
    send(0x0C);
    // Levels travel in the top three bits of their byte.
    send(0x80, {7 << 5, 3 << 5});
    // Raw pan 31 is expected to read back as -15, and raw 15 as 15.
    send(0x81, {31, 15});
    send(0x82, {11});
    send(0x87, {2, 3});
    // One byte carries both values for output 1: level 7 in the top three bits and pan 18 in the
    // low five.
    send(0x88, {1, 7 << 5 | 18});
    send(0x89, {1});
    send(0x08, {2});
    hle_audio_frame();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no code of the interface is unknown";
    const snd_seq_slot &a = snd_driver.seq[3], &b = snd_driver.seq[5];
    EXPECT_EQ(a.state, SND_SEQ_PLAYING);
    EXPECT_EQ(a.bank, 2);
    EXPECT_EQ(a.song, 9);
    EXPECT_EQ(a.priority, 4);
    EXPECT_EQ(a.volume, 40);
    EXPECT_EQ(a.tempo, -128);
    EXPECT_EQ(b.state, SND_SEQ_PAUSED);
    EXPECT_EQ(b.volume_target, 100);
    // The fade starts from the default 127, so one frame leaves 117, although the slot is paused.
    EXPECT_EQ(b.volume, 127 - 10) << "a fade moves by its rate each frame";
    EXPECT_EQ(memcmp(snd_driver.midi, "\x12\x34\x56\x78", 4), 0);
    EXPECT_EQ(snd_driver.analysis, 1);
    EXPECT_EQ(snd_driver.dsp_stopped, 1);
    EXPECT_EQ(bv_cdda.level_l, 7);
    EXPECT_EQ(bv_cdda.level_r, 3);
    EXPECT_EQ(bv_cdda.pan_l, -15);
    EXPECT_EQ(bv_cdda.pan_r, 15);
    EXPECT_EQ(snd_driver.master_volume, 11);
    EXPECT_EQ(snd_driver.mixer_bank, 2);
    EXPECT_EQ(snd_driver.mixer, 3);
    EXPECT_EQ(snd_driver.out_level[1], 7);
    EXPECT_EQ(snd_driver.out_pan[1], 18);
    EXPECT_EQ(snd_driver.hw_test, 1);
    EXPECT_EQ(snd_driver.area_map, 2);
    // The next frames give 107 and then 100, where a full step would have reached 97. The
    // remaining frames show that the volume stays at the target.
    for (int f = 0; f < 20; ++f) hle_audio_frame();
    EXPECT_EQ(snd_driver.seq[5].volume, 100) << "the fade stops at its target";

    send(0x04, {5});
    send(0x0B);
    send(0x83, {6});
    send(0x02, {3});
    hle_audio_frame();
    EXPECT_EQ(snd_driver.seq[5].state, SND_SEQ_PLAYING);
    EXPECT_EQ(snd_driver.seq[3].state, SND_SEQ_STOPPED);
    EXPECT_EQ(snd_driver.analysis, 0);
    EXPECT_EQ(snd_driver.effect, 6);
    EXPECT_EQ(snd_driver.dsp_stopped, 0);

    // The reset stops everything, PCM streams too, and restores the defaults.
    send(0x85, {0x02, 7 << 5, 0x20, 0x00, 0x01, 0x00, 0, 0, 0, 0});
    hle_audio_frame();
    // The stream must be seen running first, or the check after the reset would prove nothing.
    ASSERT_TRUE(snd_pcm[2].running);
    send(0x0D);
    hle_audio_frame();
    EXPECT_EQ(snd_driver.seq[5].state, SND_SEQ_STOPPED);
    EXPECT_EQ(snd_driver.seq[5].volume, 127);
    EXPECT_EQ(snd_driver.master_volume, 15);
    EXPECT_EQ(snd_driver.resets, 1u);
    EXPECT_FALSE(snd_pcm[2].running);
}

// The commands of one frame take effect in the order the guest sent them.
TEST_F(Driver, RingOrderWithinAFrame) {
    struct {
        const char *what;
        std::vector<uint8_t> codes;
        bool pcm_runs;
        uint8_t seq_state;
    } cases[] = {
        {"start then stop", {0x85, 0x86, 0x01, 0x02}, false, SND_SEQ_STOPPED},
        {"stop then start", {0x86, 0x85, 0x02, 0x01}, true, SND_SEQ_PLAYING},
        {"start, pause, continue", {0x01, 0x03, 0x04}, false, SND_SEQ_PLAYING},
        {"start, continue, pause", {0x01, 0x04, 0x03}, false, SND_SEQ_PAUSED},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        // Without this reset, the stream left running by the second case would break the third,
        // which expects none.
        hle_audio_reset();
        for (uint8_t code : k.codes) {
            // A stream start needs its full parameter block. The other codes get only slot 1,
            // which is enough because just the states are compared.
            if (code == 0x85)
                send(code, {0x01, 7 << 5, 0x20, 0x00, 0x01, 0x00, 0, 0, 0, 0});
            else
                send(code, {1});
        }
        // A single frame handles the whole list, so the final state depends on the order of the
        // sends alone.
        hle_audio_frame();
        EXPECT_EQ(snd_pcm[1].running, k.pcm_runs);
        EXPECT_EQ(snd_driver.seq[1].state, k.seq_state);
    }
}

// The status the guest can read: state and song at base + 0x80 + 2n, the counter at base + 0xB0 + 2n.
TEST_F(Driver, StatusBytesOfStartedAndStoppedSequences) {
    // The filler covers both status blocks, 0x80 to 0xBF, so a zero read later must have been
    // written by the driver.
    memset(bv_sound_ram + AREA + 0x80, 0xEE, 0x40);
    send(0x01, {2, 1, 5, 0});
    hle_audio_frame();
    // Slot 2 has its state at 0x80 + 4 = 0x84, its song at 0x85 and its counter at 0xB0 + 4 =
    // 0xB4, high byte first.
    EXPECT_EQ(ram(0x84), SND_SEQ_PLAYING);
    EXPECT_EQ(ram(0x85), 5);
    EXPECT_EQ(ram(0xB4) << 8 | ram(0xB5), 1);
    EXPECT_EQ(ram(0x80), SND_SEQ_STOPPED) << "the other slots read stopped";
    EXPECT_EQ(ram(0xB0) << 8 | ram(0xB1), 0);
    // With the first frame this makes 300, which no longer fits one byte, so the counter's high
    // byte is tested too.
    for (int f = 0; f < 299; ++f) hle_audio_frame();
    EXPECT_EQ(ram(0xB4) << 8 | ram(0xB5), 300);
    send(0x03, {2});
    hle_audio_frame();
    EXPECT_EQ(ram(0x84), SND_SEQ_PAUSED);
    EXPECT_EQ(ram(0xB4) << 8 | ram(0xB5), 300) << "a paused sequence's counter holds";
    send(0x02, {2});
    hle_audio_frame();
    EXPECT_EQ(ram(0x84), SND_SEQ_STOPPED);
    // Stopping clears the song number but leaves the counter at its last value.
    EXPECT_EQ(ram(0x85), 0);
    EXPECT_EQ(ram(0xB4) << 8 | ram(0xB5), 300);
    // Sequences are silent: the driver's stream gets nothing.
    EXPECT_EQ(bv_audio_queued(BV_STREAM_DRIVER), 0);
    // A slot number outside 0..7 changes nothing.
    send(0x01, {8, 1, 5, 0});
    hle_audio_frame();
    // Slot 2 was stopped above, so a start wrongly applied to one of the eight slots would show
    // here.
    for (int n = 0; n < SND_SEQ_SLOTS; ++n) EXPECT_EQ(snd_driver.seq[n].state, SND_SEQ_STOPPED);
}

TEST_F(Driver, UnknownCodePrintedOnce) {
    testing::internal::CaptureStderr();
    // Code 06 comes twice in one frame and again in a later one, yet the expected text has it
    // once: the report is made per code and is remembered across frames. The exact comparison also
    // fixes the order, first seen first.
    send(0x06, {1});
    send(0x06, {2});
    send(0x99);
    hle_audio_frame();
    send(0x06, {3});
    hle_audio_frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[hle] sound: command 06 ignored\n[hle] sound: command 99 ignored\n");
}

}  // namespace
