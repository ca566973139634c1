// The intro from its entry playing a small synthetic movie with the module's own player library:
// the kernel's file, DMA and display services and the routines of the module's second half (the
// movie clock, the PCM ring services, the raw picture copier) are small native stand-ins. The movie
// is a header with raw video and PCM chunks; the pictures reach the transfer list on their due
// frames, the PCM chunks reach the ring, the fade runs to black and the intro returns 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_call.h"

namespace {

constexpr uint32_t FILE_HANDLE = 0x777;
constexpr uint32_t DATA = 0x800;  // the header's length: the chunks follow

struct chunk {
    uint32_t size, stamp;  // stamp 0xFFFFFFFF: a PCM chunk
};

// The movie file: header, chunk table, chunks (each filled with its index).
std::vector<uint8_t> movie(const std::vector<chunk> &chunks, uint32_t rate) {
    std::vector<uint8_t> f(DATA, 0);
    auto put32 = [&](uint32_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) f[at + k] = (uint8_t)(v >> (24 - 8 * k));
    };
    put32(0, demo::MAGIC_FILM);
    put32(4, DATA);
    put32(24, demo::RAW_VIDEO);
    put32(28, 224);
    put32(32, 320);
    f[36] = 16;
    f[37] = 1;
    f[38] = 16;
    put32(40, rate << 16);
    put32(56, 60);  // time stamps in frames
    put32(60, (uint32_t)chunks.size());
    uint32_t off = 0;
    for (size_t i = 0; i < chunks.size(); ++i) {
        put32(64 + 16 * (uint32_t)i, off);
        put32(68 + 16 * (uint32_t)i, chunks[i].size);
        put32(72 + 16 * (uint32_t)i, chunks[i].stamp);
        put32(76 + 16 * (uint32_t)i, 1);
        off += chunks[i].size;
        f.resize(DATA + off, (uint8_t)i);
    }
    return f;
}

struct intro {
    guest_fixture f{&demo_module};
    std::vector<uint8_t> file;
    uint32_t pos = 0, last_read = 0;
    uint32_t vblank_in = 0;
    int frames = 0;
    std::vector<int> picture_frames;          // frame ends before each picture copy
    std::vector<uint32_t> due_times;          // the movie time of each picture copy
    std::vector<uint32_t> copied;             // ring addresses handed to the picture copier
    std::vector<uint32_t> pcm_to, pcm_bytes;  // PCM copies into the rings
    std::vector<int32_t> offsets;             // colour offsets
    int pcm_starts = 0, pcm_stops = 0;
    std::vector<std::vector<uint32_t>> dma;  // on-chip DMA transfers: to, from, longwords

    uint32_t S() const { return f.get32(demo::SLOT_TABLE); }  // the player of slot 0
    uint32_t C() const { return S() + demo::CONTROL; }

    explicit intro(const std::vector<uint8_t> &movie_file) : file(movie_file) {
        f.allow_any_miss();  // drawing, pads and text: nothing the flow depends on
        const uint16_t offs[10] = {30, 54, 74, 120, 140, 220, 236, 368, 374, 398};
        for (uint32_t k = 0; k < 10; ++k) f.put16(demo::STATE_TABLE + 2 * k, offs[k]);
        for (uint32_t i = 0; i < 32; ++i) f.put32(demo::SLOT_BITS + 4 * i, 1u << i);
        f.put32(k0::BIOS_SET_ORIX, 0x06000A00);
        f.put32(k0::BIOS_CHG_MASK, 0x06000A10);
        f.stub(0x06000A00, [this](sh2_ctx &c) {
            if (c.r[4] == 0x40) vblank_in = c.r[5];
        });
        f.stub(0x06000A10);
        for (uint32_t a :
             {k0::F_06004130,   k0::F_060072B6,   k0::F_06005AF0,   k0::F_06009540,   k0::F_06009724,
              k0::F_06005EFC,   k0::F_060060E8,   k0::F_0600938C,   k0::F_06006314,   k0::F_0600626A,
              k0::F_06006276,   k0::F_060071D4,   k0::F_0600413A,   k0::F_06009362,   k0::F_060086D4,
              k0::F_0600D730,   k0::F_06005F30,   k0::F_0600731A,   k0::F_060095D8,   k0::F_0601C054,
              demo::F_060644C8, demo::F_060646B4, demo::F_06064568, demo::F_06063E70, demo::F_06063EDE})
            f.stub(a);
        f.stub_ret(k0::F_06007FF4, 0);
        f.stub_ret(k0::F_06007F2C, 0);
        f.stub_ret(k0::F_06013F82, 0x07C1);
        f.stub_ret(k0::F_060094F4, 1);
        f.stub_ret(k0::F_06009478, 0x060C0000);
        f.stub(k0::F_060071E4, [this](sh2_ctx &c) { offsets.push_back((int32_t)c.r[6]); });
        // The frame end: the frame finished, then the vertical blank with the intro's own handler.
        f.stub(k0::F_060043DC, [this](sh2_ctx &c) {
            ++frames;
            f.put8(k0::FRAME_FLAGS, f.get8(k0::FRAME_FLAGS) | 2);
            if (vblank_in == 0) return;
            const sh2_ctx saved = c;
            c.i = 15;
            sh2_run_guest(&c, vblank_in);
            c = saved;
        });
        f.stub(k0::F_06009570, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], demo::PICTURE_VRAM);
            EXPECT_EQ(c.r[5], demo::PICTURE);
            picture_frames.push_back(frames);
            due_times.push_back(f.get32(demo::FRAME_COUNT) - f.get32(C() + 264));
        });
        // The run-time and the streaming file.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[1] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BC88, [this](sh2_ctx &c) {
            for (uint32_t k = 0; k < c.r[0]; ++k) f.put8(c.r[1] + k, f.get8(c.r[2] + k));
        });
        f.stub_ret(k0::F_0600920C, FILE_HANDLE);
        f.stub(k0::F_060128E4, [this](sh2_ctx &c) {
            if (c.r[5]) f.put32(c.r[5], 2048);
            if (c.r[6]) f.put32(c.r[6], std::max<uint32_t>(1, ((uint32_t)file.size() + 2047) / 2048));
            if (c.r[7]) f.put32(c.r[7], (uint32_t)file.size() % 2048);
            c.r[0] = 0;
        });
        auto read = [this](sh2_ctx &c) {
            const uint32_t left = (uint32_t)file.size() - pos;
            const uint32_t n = std::min({c.r[7], c.r[5] * 2048, left});
            for (uint32_t k = 0; k < n; ++k) f.put8(c.r[6] + k, file[pos + k]);
            pos = std::min<uint32_t>((uint32_t)file.size(), pos + (n + 2047) / 2048 * 2048);
            last_read = n;
            return n;
        };
        f.stub(k0::F_06012B94, [read](sh2_ctx &c) {
            read(c);
            c.r[0] = 0;
        });
        f.stub(k0::F_06012A64, [read](sh2_ctx &c) { c.r[0] = read(c); });
        f.stub(k0::F_06012D70, [this](sh2_ctx &c) {
            f.put32(c.r[5], 0);
            f.put32(c.r[6], last_read);
            c.r[0] = 0;
        });
        for (uint32_t a : {k0::F_06012C86, k0::F_06012E02, k0::F_06012E7A, k0::F_06012F44, k0::F_06012FFE})
            f.stub_ret(a, 0);
        f.stub(k0::F_06012350, [this](sh2_ctx &c) { dma.push_back({c.r[4], c.r[5], c.r[6]}); });
        f.stub_ret(k0::F_060123D8, 0);
        // The module's second half: the interrupt-mask tail, the clocks, the PCM ring and the copier.
        f.stub(demo::F_06063572, [](sh2_ctx &c) {
            sh2_set_sr(&c, (sh2_get_sr(&c) & c.r[2]) | c.r[0]);
            c.r[0] = c.r[4];
        });
        f.stub(demo::F_06063590, [this](sh2_ctx &c) {
            f.put32(C() + 164, f.get32(demo::FRAME_COUNT));
            (void)c;
        });
        f.stub(demo::F_060636E8, [this](sh2_ctx &c) {
            const uint32_t t = f.get32(C() + 4) == 4 || f.get32(C() + 4) == 5
                                   ? f.get32(demo::FRAME_COUNT) - f.get32(C() + 264)
                                   : 0xFFFFFFFFu;
            f.put32(c.r[5], t);
            f.put32(c.r[6], t);
        });
        f.stub(demo::F_06063C82, [this](sh2_ctx &c) { f.put32(c.r[6], f.get32(C() + 152)); });
        f.stub(demo::F_06064014, [this](sh2_ctx &) { ++pcm_starts; });
        f.stub(demo::F_060641D8, [this](sh2_ctx &) { ++pcm_stops; });
        f.stub(demo::F_060643A4, [this](sh2_ctx &c) {
            const uint32_t write = f.get32(C() + 136), end = f.get32(C() + 132);
            f.put32(c.r[5], write);
            f.put32(c.r[6], write + (f.get32(C() + 128) & ~1u));
            f.put32(c.r[7], end - write);
            f.put32(f.get32(c.r[15]), f.get32(C() + 128));  // the sound plays as fast as it comes
        });
        f.stub(demo::F_060642A8, [this](sh2_ctx &c) {
            pcm_to.push_back(c.r[7]);
            pcm_bytes.push_back(f.get32(c.r[15] + 4));
        });
        f.stub(demo::F_06064448, [this](sh2_ctx &c) {
            f.put32(C() + 152, f.get32(C() + 152) + c.r[5] / 2);
            uint32_t w = f.get32(C() + 136) + (c.r[5] & ~1u);
            if (w >= f.get32(C() + 132)) w -= f.get32(C() + 128) & ~1u;
            f.put32(C() + 136, w);
        });
        f.stub(demo::F_06064590);
        f.stub(demo::F_06065674, [this](sh2_ctx &c) {
            copied.push_back(c.r[4]);
            c.r[0] = 0;
        });
    }
};

TEST(DemoFlow, PlaysASyntheticMovie) {
    const std::vector<chunk> chunks = {{0x800, 0xFFFFFFFFu}, {0x400, 0}, {0x800, 0xFFFFFFFFu},
                                       {0x400, 1},           {0x400, 2}, {0x400, 3}};
    intro t(movie(chunks, 22050));
    t.f.run(0x06060000);
    EXPECT_EQ(t.f.c.r[0], 0u);
    EXPECT_EQ(t.f.get32(demo::LAST_ERROR), 0u);
    // Every picture copied out of the ring in file order and queued to video memory on its due frame.
    const uint32_t at[] = {0x800, 0x1400, 0x1800, 0x1C00};
    std::vector<uint32_t> want;
    for (uint32_t off : at) want.push_back(demo::RING + DATA + off);
    EXPECT_EQ(t.copied, want);
    // The first picture, decoded while preloading, is shown in the first pass after the start of
    // playback; each later one is decoded once the one before was taken: one a frame, a frame
    // behind its time stamp on this clock.
    EXPECT_EQ(t.due_times, (std::vector<uint32_t>{1, 2, 3, 4}));
    for (size_t k = 1; k < t.picture_frames.size(); ++k)
        EXPECT_EQ(t.picture_frames[k], t.picture_frames[k - 1] + 1);
    // Both PCM chunks reach the PCM ring by DMA, one after the other, and are counted as written.
    const std::vector<std::vector<uint32_t>> pcm = {
        {demo::PCM_RING, demo::RING + DATA, 0x200},
        {demo::PCM_RING + 0x800, demo::RING + DATA + 0xC00, 0x200}};
    EXPECT_EQ(t.dma, pcm);
    EXPECT_EQ(t.f.get32(t.C() + 152), 0x800u);  // 16-bit samples
    EXPECT_EQ(t.pcm_starts, 1);
    EXPECT_EQ(t.pcm_stops, 1);
    // Shown from black, then the fade to black in steps of 8, then black.
    std::vector<int32_t> fade;
    for (int32_t v = 0; v > -256; v -= 8) fade.push_back(v);
    fade.push_back(-256);
    ASSERT_GE(t.offsets.size(), fade.size());
    EXPECT_EQ(std::vector<int32_t>(t.offsets.end() - (long)fade.size(), t.offsets.end()), fade);
    EXPECT_EQ(t.offsets.front(), -256);
    EXPECT_EQ(t.f.get32(demo::LIB_MAGIC), 0xFFFFFFFFu);  // the library finished
    EXPECT_EQ(t.f.get32(demo::SLOT_MASK), 0u);
}

}  // namespace
