// The intro decoder: clamp tables, codebook loaders, colour keys, the frame set-up's job records, the
// vector decoders and the job runners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "machine/hle_bios.h"
#include "machine/hle_cpu.h"
#include "machine/hle_mem.h"

namespace {

// A chunk is staged here and its codebook lands at BOOK, 8192 bytes further on. The longest
// payload used, 258 entries of 6 bytes, stays well below that.
constexpr uint32_t CHUNK = 0x06070000u;
constexpr uint32_t BOOK = 0x06072000u;
// The loaders store the address just past the last slot in this word, and the colour-key routines
// are handed the same word to learn where to stop.
constexpr uint32_t END_WORD = demo::CODEBOOK_END;

// A fixture with the clamp tables built by the module's own routine.
struct decoder : guest_fixture {
    // The tables must exist before a loader runs, because the loaders turn Y, U and V into clamped
    // colours through them.
    decoder() : guest_fixture(&demo_module) { run(0x060646B4); }
    // A codebook chunk: id, 24-bit size, payload.
    void chunk(uint32_t id, uint32_t size, const std::vector<uint8_t> &payload) {
        // The size counts the 4 header bytes, so one 6-byte entry makes a chunk of size 10. The id
        // takes the top byte of the word and the size the low 24 bits.
        put32(CHUNK, id << 24 | size);
        put_bytes(CHUNK + 4, payload);
    }
    // Both loaders take the same three registers: the chunk with its header, the destination
    // codebook and the address of the word that receives the end.
    void load(uint32_t routine) {
        c.r[4] = CHUNK;
        c.r[5] = BOOK;
        c.r[6] = END_WORD;
        run(routine);
    }
};

void append(std::vector<uint8_t> &to, const std::vector<uint8_t> &from) {
    for (uint8_t b : from) to.push_back(b);
}

// The six bytes are four equal Y values, then U and V. Negative chroma is stored as a two's
// complement byte, so -128 becomes 0x80.
std::vector<uint8_t> entry(int y, int u, int v) {
    return {(uint8_t)y, (uint8_t)y, (uint8_t)y, (uint8_t)y, (uint8_t)u, (uint8_t)v};
}

TEST(DemoCinepak, ClampTables) {
    decoder f;
    // The range runs from the 5-bit table to the end of the 768 words of the 8-bit one. The
    // background is non-zero, so an expected 0 proves that the routine wrote the word.
    f.fill(demo::CLAMP5, demo::CLAMP8 + 4 * 768, 0xEE);
    f.run(0x060646B4);  // over a background that is not 0
    struct row {
        int v;
        uint32_t c8, c5;
    };
    // clamp8 at zero point + 4v; clamp5 at its zero point + 4 floor(v / 8).
    for (row r : {row{-256, 0, 0}, row{-1, 0, 0}, row{0, 0, 0}, row{7, 7, 0}, row{8, 8, 1}, row{255, 255, 31},
                  row{256, 255, 31}, row{504, 255, 31}}) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(f.get32(demo::CLAMP8_ZERO + 4 * r.v), r.c8);
        // The shift rounds towards minus infinity, which the table index relies on: -1 >> 3 is -1,
        // where a division would give 0. At the top, 504 >> 3 is 63 and still has to read 31.
        EXPECT_EQ(f.get32(demo::CLAMP5_ZERO + 4 * (r.v >> 3)), r.c5);
    }
    // The first and last words of each table's span are checked as well, since an off-by-one in
    // the build loop would show there first.
    EXPECT_EQ(f.get32(demo::CLAMP8), 0u);
    EXPECT_EQ(f.get32(demo::CLAMP8 + 4 * 767), 255u);
    EXPECT_EQ(f.get32(demo::CLAMP5 + 4 * 95), 31u);
}

// The expected values follow R = Y + 2V, G = Y - U/2 - V and B = Y + 2U, each clamped to 0..255,
// with red in the lowest byte. For Y 50, U 20, V -30 that gives R -10, clamped to 0, G 70 (0x46)
// and B 90 (0x5A), hence 0x805A4600.
TEST(DemoCinepak, EntryColoursInBothPixelFormats) {
    struct row {
        const char *name;
        int y, u, v;
        uint32_t p32, p16;
    };
    // The 15-bit value is 0x8000 with the top five bits of each colour: B 90 >> 3 = 11, G 70 >> 3
    // = 8 and R 0 give 0x8000 + 0x2C00 + 0x100 = 0xAD00. The Y 7 and Y 8 rows sit on either side
    // of the first step of that scale.
    const row rows[] = {
        {"grey 100", 100, 0, 0, 0x80646464u, 0xB18Cu},
        {"U and V at -128", 0, -128, -128, 0x8000C000u, 0x8300u},
        {"U and V at 127", 255, 127, 127, 0x80FF41FFu, 0xFD1Fu},
        {"red below zero", 50, 20, -30, 0x805A4600u, 0xAD00u},
        {"Y 7", 7, 0, 0, 0x80070707u, 0x8000u},
        {"Y 8", 8, 0, 0, 0x80080808u, 0x8421u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        decoder f;
        f.chunk(0x20, 10, entry(r.y, r.u, r.v));
        f.load(0x0606473E);
        for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(f.get32(BOOK + 4 * k), r.p32);
        // The stored end shows the slot size of the format: one entry advances it by four 32-bit
        // pixels, 16 bytes, and in the 15-bit case below by 8.
        EXPECT_EQ(f.get32(END_WORD), BOOK + 16);
        f.chunk(0x22, 10, entry(r.y, r.u, r.v));
        f.load(0x06065BD4);
        for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(f.get16(BOOK + 2 * k), r.p16);
        EXPECT_EQ(f.get32(END_WORD), BOOK + 8);
    }
}

// Y0..Y3 are the four pixels in order; V and U apply to all of them.
TEST(DemoCinepak, EntryPixelsInOrder) {
    decoder f;
    f.chunk(0x20, 10, {1, 2, 3, 4, 0, 0});
    f.load(0x0606473E);
    // With U and V at 0 all three colours equal Y, so the third pixel must read 0x80030303. Four
    // different Y values catch swapped pixels, which the equal ones of entry() cannot.
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(f.get32(BOOK + 4 * k), 0x80000000u | (k + 1) * 0x010101u);
}

// The slot count is (size - 4) / 6 rounded down and capped at 256. Size 21 leaves 17 payload
// bytes, so two entries and five ignored bytes.
TEST(DemoCinepak, FullChunkSizes) {
    struct row {
        const char *name;
        uint32_t routine, slot, size, slots;
    };
    const row rows[] = {
        {"32-bit, header only", 0x0606473E, 16, 4, 0},
        {"32-bit, two entries", 0x0606473E, 16, 16, 2},
        {"32-bit, two entries and 1 byte", 0x0606473E, 16, 17, 2},
        {"32-bit, two entries and 5 bytes", 0x0606473E, 16, 21, 2},
        {"15-bit, two entries", 0x06065BD4, 8, 16, 2},
        {"15-bit, two entries and 5 bytes", 0x06065BD4, 8, 21, 2},
        // A codebook has 256 slots: a longer chunk stops there.
        {"32-bit, 257 entries", 0x0606473E, 16, 4 + 6 * 257, 256},
        {"15-bit, 257 entries", 0x06065BD4, 8, 4 + 6 * 257, 256},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        decoder f;
        std::vector<uint8_t> payload;
        // The payload holds 258 good entries whatever size the header states, so a loader that
        // runs past its chunk writes real colours into further slots and is noticed.
        for (uint32_t i = 0; i < 258; ++i) {
            auto e = entry(100, 0, 0);
            append(payload, e);
        }
        f.chunk(0x20, r.size, payload);
        f.fill(BOOK, BOOK + 260 * 16, 0xEE);
        f.load(r.routine);
        EXPECT_EQ(f.get32(END_WORD), BOOK + r.slot * r.slots);
        EXPECT_EQ(f.get8(BOOK + r.slot * r.slots), 0xEEu) << "the slot after the last stays";
        // With no slots there is no last one to look at, and slots - 1 would wrap around to a huge
        // unsigned index.
        if (r.slots) {
            // Guest memory is big-endian, so the first byte of a slot is the top byte of its first
            // pixel: 0x80 from 0x80646464, or 0xB1 from 0xB18C.
            EXPECT_EQ(f.get8(BOOK + r.slot * (r.slots - 1)), r.slot == 16 ? 0x80u : 0xB1u);
        }
        // One range serves both formats: 256 slots take 4096 bytes at 32 bits and only the first
        // 2048 of them at 15 bits.
        f.expect_ram_only({{BOOK, BOOK + 256 * 16}, {END_WORD, END_WORD + 4}});
    }
}

TEST(DemoCinepak, PartialChunks) {
    // 32-bit: a flag word 0x80000000 and one entry: slot 0 written, then every flag of the word walked
    // while the input stays on the chunk's end, then one flag of the word past it (0 here).
    {
        decoder f;
        auto e = entry(100, 0, 0);
        std::vector<uint8_t> p = {0x80, 0, 0, 0};
        append(p, e);
        // Size 14 is the 4-byte header, the 4-byte flag word and one 6-byte entry, so the input is
        // used up after the first of the 32 flags.
        f.chunk(0x21, 14, p);
        f.fill(BOOK, BOOK + 64 * 16, 0xEE);
        f.load(0x0606473E);
        EXPECT_EQ(f.get32(BOOK), 0x80646464u);
        EXPECT_EQ(f.get8(BOOK + 16), 0xEEu);
        // The end counts slots passed over, not slots written: 32 for the first flag word and one
        // more for the flag after it make 33, although only slot 0 holds new colours.
        EXPECT_EQ(f.get32(END_WORD), BOOK + 16 * 33);
    }
    // 32-bit: a chunk of its header alone still reads the flag word after it and applies bit 31.
    {
        decoder f;
        auto e = entry(100, 0, 0);
        std::vector<uint8_t> p = {0x80, 0, 0, 0};
        append(p, e);
        // Id 0x23 has bit 0 set like 0x21, so the loader expects flags here too. The stated size
        // covers neither the flag word nor the entry behind it.
        f.chunk(0x23, 4, p);
        f.load(0x0606473E);
        EXPECT_EQ(f.get32(BOOK), 0x80646464u);
        // One flag is handled before the end test stops the walk, so the end lies one slot on and
        // not 33 as in the case above.
        EXPECT_EQ(f.get32(END_WORD), BOOK + 16);
    }
    // 15-bit: a flag word with fewer than six bytes after it is not read.
    {
        decoder f;
        auto e = entry(100, 0, 0);
        std::vector<uint8_t> p = {0x40, 0, 0, 0};  // slot 0 kept, slot 1 loaded
        append(p, e);
        // Five bytes remain after the entry, one short of the six the loader wants. They start
        // with a word of all ones, so reading it as flags would load more slots and move the end.
        append(p, {0xFF, 0xFF, 0xFF, 0xFF, 9});
        f.chunk(0x21, 4 + 4 + 6 + 5, p);
        f.fill(BOOK, BOOK + 64 * 8, 0xEE);
        f.load(0x06065BD4);
        EXPECT_EQ(f.get16(BOOK), 0xEEEEu);
        EXPECT_EQ(f.get16(BOOK + 8), 0xB18Cu);
        // Two 8-byte slots were passed, one kept and one loaded. The end moves over a kept slot as
        // well, which is what keeps later entries at their own index.
        EXPECT_EQ(f.get32(END_WORD), BOOK + 16);
    }
}

// The distance is the sum of the three colour differences, compared as signed with the tolerance.
// Against key 0x102030 the pixel 0x112233 differs by 1 + 2 + 3 = 6 and matches at tolerance 6,
// while 0x112234 gives 7 and stays. Tolerance -1 rejects even an exact match.
TEST(DemoCinepak, ColourKeys) {
    struct row {
        const char *name;
        uint32_t routine, key, tolerance, pixel, after;
        bool wide;
    };
    // A match at 32 bits loses only its top bit and keeps its colour, whereas at 15 bits the whole
    // pixel becomes 0. The 15-bit rows give the key in the 32-bit layout, and 0x80FF0000 has to
    // meet the pixel 0xFC00.
    const row rows[] = {
        {"32-bit at the tolerance", 0x060649B2, 0x80102030, 6, 0x80112233, 0x00112233, true},
        {"32-bit one past it", 0x060649B2, 0x80102030, 6, 0x80112234, 0x80112234, true},
        {"32-bit, negative tolerance", 0x060649B2, 0x80102030, 0xFFFFFFFF, 0x80102030, 0x80102030, true},
        {"15-bit blue key", 0x06064A5A, 0x80FF0000, 0, 0xFC00, 0, false},
        {"15-bit one off", 0x06064A5A, 0x80FF0000, 0, 0xFC01, 0xFC01, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The plain fixture is enough, because keying works on finished pixels and uses no clamp
        // table.
        guest_fixture f(&demo_module);
        const uint32_t step = r.wide ? 4 : 2;
        for (uint32_t k = 0; k < 3; ++k)
            r.wide ? f.put32(BOOK + 4 * k, r.pixel) : f.put16(BOOK + 2 * k, r.pixel);
        f.put32(END_WORD, BOOK + 2 * step);  // the third pixel lies past the end
        f.c.r[4] = r.key;
        f.c.r[5] = r.tolerance;
        f.c.r[6] = BOOK;
        // The routine gets the address of the word that holds the end, not the end itself. A
        // loader's result can therefore feed it without the set-up knowing how many slots were
        // filled.
        f.c.r[7] = END_WORD;
        f.run(r.routine);
        for (uint32_t k = 0; k < 3; ++k) {
            const uint32_t got = r.wide ? f.get32(BOOK + 4 * k) : f.get16(BOOK + 2 * k);
            EXPECT_EQ(got, k < 2 ? r.after : r.pixel) << "pixel " << k;
        }
    }
}

// --- Frame set-up --------------------------------------------------------------------------------

constexpr uint32_t FRAME = 0x06074000u;
// This is the picture area that both the set-up tests and the vector decoder tests draw into or
// point at.
constexpr uint32_t OUT = 0x06080000u;
// Strip 0 has its pair of codebooks at this address, A and then B. In the 32-bit format the pair
// that later strips use starts 8192 bytes further on.
constexpr uint32_t STORE = 0x060A0000u;

// A frame built chunk by chunk: strips hold their chunks; sizes are filled in as it goes.
struct frame_builder {
    std::vector<uint8_t> b;
    // An offset is kept and not a pointer, because the vector may move its bytes when it grows.
    size_t strip_at = 0;
    // Appends the low n bytes of v, highest first: be(0x1234, 2) skips two of the four bytes and
    // adds 0x12, 0x34.
    void be(uint32_t v, int n) {
        const uint8_t bytes[4] = {(uint8_t)(v >> 24), (uint8_t)(v >> 16), (uint8_t)(v >> 8), (uint8_t)v};
        b.insert(b.end(), bytes + 4 - n, bytes + 4);
    }
    // The frame header is 12 bytes: flags and a 24-bit size, a zero word, the strip count and a
    // zero half-word. The size stays 0 until finish() fills it in.
    explicit frame_builder(uint8_t flags, uint16_t strips) {
        be(flags << 24, 4);
        be(0, 4);
        be(strips, 2);
        be(0, 2);
    }
    // A strip opens with its 12-byte header as its whole size. Each chunk added inside it then
    // raises that size, so strip() has to come before the chunks that belong to it.
    void strip(uint8_t id, int16_t top, int16_t left, int16_t bottom, int16_t right) {
        strip_at = b.size();
        be((uint32_t)id << 24 | 12, 4);
        be((uint16_t)top, 2);
        be((uint16_t)left, 2);
        be((uint16_t)bottom, 2);
        be((uint16_t)right, 2);
    }
    // A chunk of id with n payload bytes, inside the current strip (or between strips).
    uint32_t chunk(uint8_t id, uint32_t n, bool in_strip = true) {
        const uint32_t at = (uint32_t)b.size();
        be((uint32_t)id << 24 | (4 + n), 4);
        for (uint32_t k = 0; k < n; ++k) b.push_back(0);
        // Only the three size bytes are rewritten and the strip's id in front of them is kept. A
        // chunk between strips must leave them alone, or the previous strip would swallow it.
        if (in_strip) {
            const uint32_t size = (uint32_t)(b.size() - strip_at);
            b[strip_at + 1] = (uint8_t)(size >> 16);
            b[strip_at + 2] = (uint8_t)(size >> 8);
            b[strip_at + 3] = (uint8_t)size;
        }
        // The address holds only because run_frame and the other users copy the buffer to FRAME.
        // Tests compare it with the pointers stored in the job records.
        return FRAME + at;
    }
    // Must follow the last chunk, since the size is taken from the buffer as it stands. Byte 0,
    // the flags, is left as it was.
    void finish() {
        const uint32_t size = (uint32_t)b.size();
        b[1] = (uint8_t)(size >> 16);
        b[2] = (uint8_t)(size >> 8);
        b[3] = (uint8_t)size;
    }
};

struct setup_run : guest_fixture {
    setup_run() : guest_fixture(&demo_module) {
        // The runners leave R0 as they like: the set-up's own result is 0.
        stub(demo::F_0606504C, [](sh2_ctx &c) { c.r[0] = 7; });
        stub(demo::F_0606527A, [](sh2_ctx &c) { c.r[0] = 7; });
        // Every pending word set, so the clear shows.
        fill(demo::JOB_LIST, demo::JOB_LIST + 3 * 128 + 48, 0xEE);
    }
    uint32_t run_frame(frame_builder &fb, uint32_t selector, uint32_t key = 0, uint32_t tolerance = 0,
                       uint32_t out = OUT, uint32_t stride = 1280) {
        // The frame is closed here, so a test may still patch bytes of fb.b before the call, as
        // the zero-size case does.
        fb.finish();
        put_bytes(FRAME, fb.b);
        c.r[4] = FRAME;
        c.r[5] = out;
        c.r[6] = stride;
        // Stack arguments are pushed last to first, so the routine finds the selector on top, then
        // the codebook store, a 0, the key and the tolerance.
        push_arg(tolerance);
        push_arg(key);
        push_arg(0);
        push_arg(STORE);
        push_arg(selector);
        run(0x060652DA);
        return c.r[0];
    }
    // Each strip has a record of 128 bytes: two codebook loads of 20 bytes at 0 and 20, two colour
    // keys of 24 at 40 and 64, and a vector job of 40 at 88. The first word of each slot is its
    // pending flag.
    uint32_t job(uint32_t s, uint32_t off) const { return get32(demo::JOB_LIST + 128 * s + off); }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : calls) v.push_back(r.addr);
        return v;
    }
};

TEST(DemoFrameSetUp, ResultsAndEarlyEnds) {
    struct row {
        const char *name;
        uint32_t result;
        bool runs;
    };
    {
        SCOPED_TRACE("flags 2");
        setup_run f;
        frame_builder fb(2, 1);
        // Flags of 2 are turned away with 1025, a result distinct from the 1026 given for a frame
        // whose chunks do not work out.
        EXPECT_EQ(f.run_frame(fb, 24), 1025u);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.job(0, 0), 0xEEEEEEEEu) << "refused before the list is cleared";
    }
    {
        SCOPED_TRACE("no output");
        setup_run f;
        // The frame is the refused one from the case above, yet the result is 0. The test for a
        // null output must therefore come before the test of the flags.
        frame_builder fb(2, 1);
        EXPECT_EQ(f.run_frame(fb, 24, 0, 0, 0), 0u);
        EXPECT_TRUE(f.calls.empty());
    }
    {
        SCOPED_TRACE("no strip before the end");
        setup_run f;
        // The header promises one strip but only loose chunks follow, so the walk reaches the
        // frame's end without finding it.
        frame_builder fb(0, 1);
        fb.chunk(0x20, 8, false);
        fb.chunk(0x30, 8, false);
        EXPECT_EQ(f.run_frame(fb, 24), 1026u);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.job(0, 0), 0u) << "the list was cleared";
    }
    {
        // There are records for three strips only, so a count of four has to be refused before a
        // runner is called.
        SCOPED_TRACE("four strips");
        setup_run f;
        frame_builder fb(0, 4);
        for (int s = 0; s < 4; ++s) {
            fb.strip(0x10, 0, 0, 4, 4);
            fb.chunk(0x30, 4);
        }
        EXPECT_EQ(f.run_frame(fb, 24), 1026u);
        EXPECT_TRUE(f.calls.empty());
    }
    {
        SCOPED_TRACE("a chunk of size 0");
        setup_run f;
        frame_builder fb(0, 1);
        fb.strip(0x10, 0, 0, 4, 4);
        fb.chunk(0x30, 4);
        // The last chunk is 8 bytes long, so size - 8 is its start and bytes 2 and 3 there hold
        // the low part of its size. A walk that stepped by 0 would never leave the chunk, so the
        // set-up has to give up with 1026.
        fb.b[fb.b.size() - 8 + 3] = 0;  // its size
        fb.b[fb.b.size() - 8 + 2] = 0;
        EXPECT_EQ(f.run_frame(fb, 24), 1026u);
    }
}

TEST(DemoFrameSetUp, OneStripsSlots) {
    struct row {
        const char *name;
        uint32_t selector, key;
        uint8_t vector_id;
        uint32_t loader, keyer, vectors, flag_words, book;
    };
    // Selector 24 picks the 32-bit routines, and 16 and 0 both pick the 15-bit ones. Keying
    // depends on the key's top bit: 0x80102030 fills the key slots and 0x00102030 does not. The
    // book size is 256 slots of 16 or 8 bytes.
    const row rows[] = {
        {"32-bit, keyed, intra with flags", 24, 0x80102030, 0x30, 0x0606473E, 0x060649B2, 0x06064B22, 1,
         4096},
        {"32-bit, no key, intra without flags", 24, 0x00102030, 0x32, 0x0606473E, 0, 0x06064B22, 0, 4096},
        {"32-bit, inter", 24, 0, 0x31, 0x0606473E, 0, 0x06064CFE, 0, 4096},
        {"15-bit, keyed, intra", 16, 0x80000000, 0x30, 0x06065BD4, 0x06064A5A, 0x06065E68, 1, 2048},
        {"15-bit, inter", 0, 0, 0x31, 0x06065BD4, 0, 0x06065A80, 0, 2048},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        setup_run f;
        frame_builder fb(0, 1);
        // The numbers are chosen to tell the fields apart: height 68 - 8 = 60 and width 336 - 16 =
        // 320, with a top and left that are not 0.
        fb.strip(0x11, 8, 16, 68, 336);
        const uint32_t a = fb.chunk(0x20, 6);
        // These four ids have to be stepped over without filling a slot. If one were taken for a
        // codebook, the addresses expected for a and b would not match.
        for (uint8_t skipped = 0x24; skipped <= 0x27; ++skipped) fb.chunk(skipped, 2);
        const uint32_t b = fb.chunk(0x23, 6);
        const uint32_t v = fb.chunk(r.vector_id, 6);
        EXPECT_EQ(f.run_frame(fb, r.selector, r.key, 9), 0u);
        EXPECT_EQ(f.callees(), std::vector<uint32_t>{0x0606504Cu});
        EXPECT_EQ(f.calls[0].r[4], 1u);
        // Codebook B directly follows A, so its address depends on the pixel format.
        const uint32_t book_a = STORE, book_b = STORE + r.book;
        // Loads.
        EXPECT_EQ(f.job(0, 0), 1u);
        EXPECT_EQ(f.job(0, 4), r.loader);
        EXPECT_EQ(f.job(0, 8), a);
        EXPECT_EQ(f.job(0, 12), book_a);
        EXPECT_EQ(f.job(0, 16), END_WORD);
        EXPECT_EQ(f.job(0, 20), 1u);
        EXPECT_EQ(f.job(0, 28), b);
        EXPECT_EQ(f.job(0, 32), book_b);
        // Keys.
        EXPECT_EQ(f.job(0, 40), r.keyer ? 1u : 0u);
        EXPECT_EQ(f.job(0, 64), r.keyer ? 1u : 0u);
        if (r.keyer) {
            EXPECT_EQ(f.job(0, 44), r.keyer);
            EXPECT_EQ(f.job(0, 48), r.key);
            EXPECT_EQ(f.job(0, 52), 9u);
            EXPECT_EQ(f.job(0, 56), book_a);
            EXPECT_EQ(f.job(0, 60), END_WORD);
            EXPECT_EQ(f.job(0, 80), book_b);
        }
        // Vectors: top 8, left 16, stride 1280; 320 x 60.
        EXPECT_EQ(f.job(0, 88), 1u);
        EXPECT_EQ(f.job(0, 92), r.vectors);
        // Top 8 times stride 1280 is 10240, and left 16 adds 32 bytes; the same sum is expected in
        // both pixel formats.
        EXPECT_EQ(f.job(0, 96), OUT + 10240 + 32);
        EXPECT_EQ(f.job(0, 100), 1280u);
        EXPECT_EQ(f.job(0, 104), 320u);
        EXPECT_EQ(f.job(0, 108), 60u);
        // The vector decoder is given the payload behind the 4-byte header, unlike the loaders
        // above, which get the chunk's own address because they read its id and size.
        EXPECT_EQ(f.job(0, 112), v + 4);
        EXPECT_EQ(f.job(0, 116), book_a);
        EXPECT_EQ(f.job(0, 120), book_b);
        // Only id 0x30 asks for flag words. For 0x31 the word is 0 too, and the choice of the
        // inter routine is what tells that chunk apart.
        EXPECT_EQ(f.job(0, 124), r.flag_words);
        EXPECT_EQ(f.job(1, 0), 0u) << "strip 1 cleared, not filled";
    }
}

TEST(DemoFrameSetUp, ThreeStripsAreasCopiesAndRunner) {
    struct row {
        const char *name;
        uint8_t flags;
        uint32_t mode, runner;
    };
    const row rows[] = {
        {"key frame, one CPU", 0, 0, 0x0606504C},
        {"inter frame, two CPUs", 1, 3, 0x0606527A},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        setup_run f;
        // The mode word selects the runner: 0 leads to the one-CPU routine and 3 to the one that
        // shares the work with the slave.
        f.put32(demo::DECODE_MODE, r.mode);
        frame_builder fb(r.flags, 3);
        fb.chunk(0x40, 4, false);  // not a strip: walked over
        for (int s = 0; s < 3; ++s) {
            // Top and left of later strips are not used.
            fb.strip(0x10, s == 0 ? 0 : 99, s == 0 ? 0 : 99, s == 0 ? 60 : 159, s == 0 ? 320 : 419);
            fb.chunk(0x30, 4);
        }
        EXPECT_EQ(f.run_frame(fb, 24), 0u);
        EXPECT_EQ(f.callees(), std::vector<uint32_t>{r.runner});
        EXPECT_EQ(f.calls[0].r[4], 3u);
        for (uint32_t s = 0; s < 3; ++s) {
            SCOPED_TRACE("strip " + std::to_string(s));
            // Each strip is placed below the earlier ones by their heights: with 60 rows each,
            // strip 2 starts at row 120. Following the 99 in its header would put it elsewhere.
            EXPECT_EQ(f.job(s, 96), OUT + 60 * 1280 * s);
            // Strips 1 and 2 share the second codebook pair, so the order in which their loads run
            // matters to the runners.
            EXPECT_EQ(f.job(s, 116), s == 0 ? STORE : STORE + 8192);
            EXPECT_EQ(f.job(s, 120), (s == 0 ? STORE : STORE + 8192) + 4096);
        }
        for (uint32_t s = 1; s < 3; ++s) {
            const uint32_t e = demo::COPY_ENTRIES + 16 * s;
            // With flags 0 each later strip starts from strip 0's codebooks: an entry asks for the
            // whole pair, 2 x 4096 = 8192 bytes, to be copied from STORE to STORE + 8192. With
            // flags 1 the later strips keep what their pair already holds.
            if (r.flags == 0) {
                EXPECT_EQ(f.get32(e), 1u);
                EXPECT_EQ(f.get32(e + 4), STORE + 8192);
                EXPECT_EQ(f.get32(e + 8), STORE);
                EXPECT_EQ(f.get32(e + 12), 8192u);
            } else {
                EXPECT_EQ(f.get32(e), 0u);
            }
        }
    }
}

// --- Vector decoders -----------------------------------------------------------------------------

constexpr uint32_t PAY = 0x06076000u;
constexpr uint32_t BOOK_A = 0x06078000u;
constexpr uint32_t BOOK_B = 0x0607A000u;

// Codebooks whose every pixel names its book, slot and place: A slot i pixel k = 0xA000iik0,
// B slot i colour q = 0xB000iiq0 (15-bit: the low 16 bits only).
struct vectors : guest_fixture {
    uint32_t px, stride;
    explicit vectors(uint32_t pixel_bytes, uint32_t stride_ = 64)
        : guest_fixture(&demo_module), px(pixel_bytes), stride(stride_) {
        for (uint32_t i = 0; i < 256; ++i)
            for (uint32_t k = 0; k < 4; ++k) {
                // Slot and place sit in the low 16 bits, so both formats can name them. At 15 bits
                // the A or B mark is cut off, and only the layout of a block then shows which book
                // it came from.
                const uint32_t a = 0xA0000000u | i << 8 | k << 4, b = 0xB0000000u | i << 8 | k << 4;
                if (px == 4) {
                    put32(BOOK_A + 16 * i + 4 * k, a);
                    put32(BOOK_B + 16 * i + 4 * k, b);
                } else {
                    put16(BOOK_A + 8 * i + 2 * k, a & 0xFFFF);
                    put16(BOOK_B + 8 * i + 2 * k, b & 0xFFFF);
                }
            }
        fill(OUT, OUT + 0x4000, 0xEE);
    }
    // The first four arguments go in registers and the rest on the stack, pushed in reverse so
    // that the payload pointer is on top. The order matches the vector slot of a job record from
    // offset 96 on.
    uint32_t decode(uint32_t routine, const std::vector<uint8_t> &payload, uint32_t width, uint32_t height,
                    uint32_t flag_words = 1) {
        put_bytes(PAY, payload);
        c.r[4] = OUT;
        c.r[5] = stride;
        c.r[6] = width;
        c.r[7] = height;
        push_arg(flag_words);
        push_arg(BOOK_B);
        push_arg(BOOK_A);
        push_arg(PAY);
        run(routine);
        return c.r[0];
    }
    uint32_t pixel(uint32_t x, uint32_t y) const {
        return px == 4 ? get32(OUT + y * stride + 4 * x) : get16(OUT + y * stride + 2 * x);
    }
    uint32_t a(uint32_t i, uint32_t k) const {
        return px == 4 ? 0xA0000000u | i << 8 | k << 4 : (i << 8 | k << 4);
    }
    uint32_t b(uint32_t i, uint32_t q) const {
        return px == 4 ? 0xB0000000u | i << 8 | q << 4 : (i << 8 | q << 4);
    }
    // The 4 x 4 block at block x of the first block row, from codebook A slots s[0..3].
    void expect_a(uint32_t bx, const uint32_t s[4]) const {
        // A block from codebook A is made of four 2 x 2 quarters, each with a slot of its own.
        // Quarter 2, pixel 1 lands at x = 1, y = 2 within the block.
        for (uint32_t q = 0; q < 4; ++q)
            for (uint32_t k = 0; k < 4; ++k) {
                const uint32_t x = 4 * bx + (q & 1) * 2 + (k & 1), y = (q >> 1) * 2 + (k >> 1);
                EXPECT_EQ(pixel(x, y), a(s[q], k)) << "block " << bx << " quarter " << q << " pixel " << k;
            }
    }
    void expect_b(uint32_t bx, uint32_t s) const {
        // A block from codebook B uses one slot, and each of its four colours covers 2 x 2 pixels.
        // The pixel at x = 3, y = 1 takes colour 0 * 2 + 1 = 1.
        for (uint32_t y = 0; y < 4; ++y)
            for (uint32_t x = 0; x < 4; ++x)
                EXPECT_EQ(pixel(4 * bx + x, y), b(s, (y >> 1) * 2 + (x >> 1)))
                    << "block " << bx << " at " << x << "," << y;
    }
    void expect_untouched(uint32_t bx) const {
        // One pixel in each of the block's four rows is enough, since a drawn block would
        // overwrite them all.
        for (uint32_t y = 0; y < 4; ++y)
            EXPECT_EQ(pixel(4 * bx, y), px == 4 ? 0xEEEEEEEEu : 0xEEEEu) << "block " << bx;
    }
};

struct vector_set {
    const char *name;
    uint32_t px, intra, inter;
};
const vector_set kSets[] = {{"32-bit", 4, 0x06064B22, 0x06064CFE}, {"15-bit", 2, 0x06065E68, 0x06065A80}};

TEST(DemoVectors, IntraBlocks) {
    for (const vector_set &set : kSets) {
        SCOPED_TRACE(set.name);
        {
            SCOPED_TRACE("no flag words: every block from codebook B");
            vectors f(set.px, 256);
            // Without flag words each block takes a single index byte, so three bytes serve the 12
            // pixels of width.
            f.decode(set.intra, {5, 6, 7}, 12, 4, 0);
            for (uint32_t bx = 0; bx < 3; ++bx) f.expect_b(bx, 5 + bx);
        }
        {
            SCOPED_TRACE("flag word 0x80000000, then a second word at block 33");
            vectors f(set.px, 1024);
            // The first flag is 1, so block 0 takes four index bytes for codebook A. The other 31
            // flags are 0 and take one byte each from B, with values 10 to 40. That uses up 32
            // flags, and the block at index 32 must fetch the second word.
            std::vector<uint8_t> p = {0x80, 0, 0, 0, 1, 2, 3, 4};
            for (uint8_t k = 0; k < 31; ++k) p.push_back(10 + k);
            append(p, {0x80, 0, 0, 0, 9, 8, 7, 6});
            f.decode(set.intra, p, 4 * 33, 4);
            const uint32_t s0[4] = {1, 2, 3, 4}, s32[4] = {9, 8, 7, 6};
            f.expect_a(0, s0);
            for (uint32_t bx = 1; bx < 32; ++bx) f.expect_b(bx, 10 + (bx - 1));
            f.expect_a(32, s32);
        }
    }
}

TEST(DemoVectors, InterBlocks) {
    for (const vector_set &set : kSets) {
        SCOPED_TRACE(set.name);
        {
            SCOPED_TRACE("flag word 0: 32 blocks skipped, no index byte read");
            vectors f(set.px, 1024);
            // A 0 flag skips a block at a cost of one flag and no bytes. A coded block costs two
            // flags, the second choosing A or B, so flags and blocks do not keep step as they do
            // in intra chunks.
            f.decode(set.inter, {0, 0, 0, 0, 0x80, 0, 0, 0, 77}, 4 * 33, 4);
            for (uint32_t bx = 0; bx < 32; ++bx) f.expect_untouched(bx);
            f.expect_b(32, 77);  // the next word: coded, then its second flag 0
        }
        {
            SCOPED_TRACE("0xC0000000: one A block, then 30 skipped in the same word");
            vectors f(set.px, 1024);
            // Block 0 spends two flags and leaves 30 for blocks 1 to 30. Had the decoder counted
            // one flag per block, block 31 would still use the old word and be skipped.
            f.decode(set.inter, {0xC0, 0, 0, 0, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 9, 9, 9, 9}, 4 * 32, 4);
            const uint32_t s[4] = {1, 2, 3, 4}, s31[4] = {9, 9, 9, 9};
            f.expect_a(0, s);
            for (uint32_t bx = 1; bx < 31; ++bx) f.expect_untouched(bx);
            // The word's 32 flags are spent: block 31 reads the next one.
            f.expect_a(31, s31);
        }
        {
            SCOPED_TRACE("0x80000000: a B block, 30 skipped, the 32nd reads a new word");
            vectors f(set.px, 1024);
            // The single index byte 42 puts the next flag word at offset 5. Flag words may thus
            // start at an odd address, where a direct 32-bit read is not allowed on this CPU.
            f.decode(set.inter, {0x80, 0, 0, 0, 42, 0xC0, 0, 0, 0, 1, 2, 3, 4}, 4 * 33, 4);
            f.expect_b(0, 42);
            for (uint32_t bx = 1; bx < 31; ++bx) f.expect_untouched(bx);
            const uint32_t s[4] = {1, 2, 3, 4};
            f.expect_a(31, s);
            // The third flag of the second word is 0, so the last block shows that skipping
            // carries on normally after the refill.
            f.expect_untouched(32);
        }
        {
            SCOPED_TRACE("a block's second flag from the next word");
            vectors f(set.px, 1024);
            // 31 skips, then coded on bit 0; its second flag is bit 31 of the next word (1: A).
            f.decode(set.inter, {0, 0, 0, 1, 0x80, 0, 0, 0, 5, 6, 7, 8}, 4 * 32, 4);
            // The index bytes come after the second flag word, not after the first, because the
            // decoder has to read the second flag before it knows how many bytes the block takes.
            const uint32_t s[4] = {5, 6, 7, 8};
            f.expect_a(31, s);
        }
    }
}

TEST(DemoVectors, RowAdvanceAndSmallStrips) {
    struct row {
        const char *name;
        uint32_t px, routine, width, height, stride;
    };
    // The second block row starts four rows below the first: each row pointer ends there after the
    // blocks (16 or 8 bytes each) and the advance 4 x (stride - width bytes / pixel bytes ...).
    const row rows[] = {
        {"32-bit, 320 wide, stride 1280", 4, 0x06064B22, 320, 8, 1280},
        {"15-bit, 8 wide, stride 640", 2, 0x06065E68, 8, 8, 640},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        vectors f(r.px, r.stride);
        f.fill(OUT, OUT + 8 * r.stride + 64, 0xEE);
        // Two block rows need 2 x width / 4 index bytes. At 320 wide that is 160, and byte 80
        // starts the second row, so a different slot there shows where that row begins.
        std::vector<uint8_t> p(2 * (r.width / 4), 3);
        p[r.width / 4] = 4;  // the first block of the second block row
        f.decode(r.routine, p, r.width, r.height, 0);
        EXPECT_EQ(f.pixel(0, 4), f.b(4, 0));
        // The far corner checks that the last block of the second row is drawn in full, with slot
        // 3 and its last colour.
        EXPECT_EQ(f.pixel(r.width - 1, 7), f.b(3, 3));
        EXPECT_EQ(f.pixel(0, 3), f.b(3, 2));
        f.expect_ram_only({{OUT, OUT + 8 * r.stride}});
    }
    // Strips too small for a block draw nothing.
    for (const vector_set &set : kSets)
        for (auto wh : {std::pair<uint32_t, uint32_t>{3, 8}, {8, 3}}) {
            SCOPED_TRACE(std::string(set.name) + " " + std::to_string(wh.first) + "x" +
                         std::to_string(wh.second));
            vectors f(set.px);
            // The block counts are width / 4 and height / 4 rounded down, so a side of 3 gives
            // none. A loop that tested its count only after the first pass would draw a block
            // here.
            f.decode(set.intra, {1, 1, 1, 1}, wh.first, wh.second, 0);
            f.expect_ram_only({});
            f.decode(set.inter, {0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 1, 1}, wh.first, wh.second);
            f.expect_ram_only({});
        }
}

// --- Runners ---------------------------------------------------------------------------------------

// Job records whose routines are recorders: each logs its name and the argument registers.
struct runners : guest_fixture {
    std::vector<std::string> log;
    runners() : guest_fixture(&demo_module) {
        auto rec = [this](const char *what) {
            // The name is held by pointer inside the stub, which works because the callers pass
            // string literals.
            return [this, what](sh2_ctx &x) { log.push_back(std::string(what) + " " + gt_hex(x.r[4])); };
        };
        stub(0x06070100, rec("load"));
        stub(0x06070200, rec("key"));
        // The last four words of the vector slot travel on the stack. Reading the first and the
        // fourth shows that the words from 112 up to 124 were all passed, and in order.
        stub(0x06070300, [this](sh2_ctx &x) {
            log.push_back("vectors " + gt_hex(x.r[4]) + " args " + gt_hex(get32(x.r[15])) + " " +
                          gt_hex(get32(x.r[15] + 12)));
        });
        // The copy routine takes a count in 32-bit words, so an entry of 8192 bytes is logged as
        // 2048.
        stub(demo::F_060645BC, [this](sh2_ctx &x) {
            log.push_back("copy " + gt_hex(x.r[4]) + " " + std::to_string(x.r[6]));
            EXPECT_EQ(x.r[5], 0x06095000u) << "the source";
        });
    }
    // Strip s's record with every slot pending; its arguments name the strip.
    void strip(uint32_t s, bool pending = true) {
        const uint32_t j = demo::JOB_LIST + 128 * s;
        // Each slot is a pending word, a routine address and then its arguments. The first
        // argument encodes strip and offset, so strip 1's second load logs as 0x200 + 20 = 0x214.
        for (uint32_t off : {0u, 20u}) {
            put32(j + off, pending);
            put32(j + off + 4, 0x06070100);
            put32(j + off + 8, 0x100 * (s + 1) + off);
        }
        for (uint32_t off : {40u, 64u}) {
            put32(j + off, pending);
            put32(j + off + 4, 0x06070200);
            put32(j + off + 8, 0x100 * (s + 1) + off);
        }
        put32(j + 88, pending);
        put32(j + 92, 0x06070300);
        put32(j + 96, 0x100 * (s + 1) + 88);
        put32(j + 112, 0x1000 + s);
        put32(j + 124, 0x2000 + s);
        // Strip 0 gets no copy entry because its codebooks are the source. The targets differ by
        // strip, which lets the log tell the copies apart.
        if (s > 0) {
            const uint32_t e = demo::COPY_ENTRIES + 16 * s;
            put32(e, 1);
            put32(e + 4, 0x06090000 + s);
            put32(e + 8, 0x06095000);
            put32(e + 12, 8192);
        }
    }
};

TEST(DemoRunners, OneCpuOrder) {
    struct row {
        uint32_t n;
        std::vector<std::string> want;
    };
    // The codebooks of both strips are made ready before any picture is drawn. The copy for strip
    // 1 comes after strip 0's loads and keys, whose results it takes over, and before strip 1's
    // own loads, which must not be overwritten by it. Counts of 0 and 4 run nothing.
    const row rows[] = {
        {1,
         {"load 00000100", "load 00000114", "key 00000128", "key 00000140",
          "vectors 00000158 args 00001000 00002000"}},
        {2,
         {"load 00000100", "load 00000114", "key 00000128", "key 00000140", "copy 06090001 2048",
          "load 00000200", "load 00000214", "key 00000228", "key 00000240",
          "vectors 00000158 args 00001000 00002000", "vectors 00000258 args 00001001 00002001"}},
        {0, {}},
        {4, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.n);
        runners f;
        // All three strips are pending whatever the count, so a runner that goes beyond r.n shows
        // up in the log.
        for (uint32_t s = 0; s < 3; ++s) f.strip(s);
        f.c.r[4] = r.n;
        f.run(0x0606504C);
        EXPECT_EQ(f.log, r.want);
        // Pending words go back to 0 once a slot has run, which keeps an old job from being run
        // again.
        if (r.n == 2) {
            for (uint32_t s = 0; s < 2; ++s)
                for (uint32_t off : {0u, 20u, 40u, 64u, 88u})
                    EXPECT_EQ(f.get32(demo::JOB_LIST + 128 * s + off), 0u);
            EXPECT_EQ(f.get32(demo::COPY_ENTRIES + 16), 0u);
            EXPECT_EQ(f.get32(demo::JOB_LIST + 256), 1u) << "strip 2 not run";
        }
    }
}

TEST(DemoRunners, SlotsNotPendingAreNotCalled) {
    runners f;
    f.strip(0, false);
    // This routine works on strip 0 alone and needs no count. Its five slots are two loads, two
    // keys and the vectors.
    f.run(0x060650C8);
    EXPECT_TRUE(f.log.empty());
    f.strip(0, true);
    f.run(0x060650C8);
    EXPECT_EQ(f.log.size(), 5u);
}

// The bus handlers are plain functions without a context argument, so the fixture in use and the
// job seen by the trigger are passed through globals.
runners *g_runners;
uint32_t g_posted;
uint32_t trigger_rd(uint32_t, int) {
    return 0;
}
void trigger_wr(uint32_t a, uint32_t v, int size) {
    // Other addresses and widths are ignored, so only a 16-bit write to the trigger counts as a
    // post.
    if (a != demo::SLAVE_TRIGGER || size != 2) return;
    runners &f = *g_runners;
    EXPECT_EQ(v, 0xFFFFu);
    g_posted = f.get32(demo::SLAVE_FRAME_JOB);
    // The busy flag, the entry and the frame job must all be in place before the trigger is
    // written, because the slave may start at once.
    EXPECT_EQ(f.get32(demo::SLAVE_BUSY), 1u);
    EXPECT_EQ(f.get32(demo::SLAVE_JOB_ENTRY), 0x060650DEu);
    f.log.push_back("posted");
    // The handler plays a slave that has finished: it clears both words but does not run the job.
    // The slave's share therefore never appears in the log.
    f.put32(demo::SLAVE_BUSY, 0);
    f.put32(demo::SLAVE_JOB_ENTRY, 0);
}

TEST(DemoRunners, TwoCpusPostTheSlaveJob) {
    struct row {
        uint32_t n;
        uint32_t job;
        std::vector<std::string> master;
    };
    // The master always does strip 0's codebooks before posting, because the slave's copies read
    // them. With two strips it then draws strip 0 and the slave does strip 1; with three it draws
    // strips 0 and 1 and leaves strip 2's picture to the slave. One strip is not worth a post, so
    // no job is expected.
    const row rows[] = {
        {1,
         0,
         {"load 00000100", "load 00000114", "key 00000128", "key 00000140",
          "vectors 00000158 args 00001000 00002000"}},
        {2,
         0x0606514C,
         {"load 00000100", "load 00000114", "key 00000128", "key 00000140", "posted",
          "vectors 00000158 args 00001000 00002000"}},
        {3,
         0x060651CC,
         {"load 00000100", "load 00000114", "key 00000128", "key 00000140", "posted",
          "vectors 00000158 args 00001000 00002000", "vectors 00000258 args 00001001 00002001"}},
        {4, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.n);
        runners f;
        for (uint32_t s = 0; s < 3; ++s) f.strip(s);
        // The slave's side as the machine gives it: the write to the trigger runs the posted job.
        g_runners = &f;
        g_posted = 0;
        // The bus table is global. It has to be put back before f goes out of scope, or a later
        // write would reach the handler with a dead fixture.
        sh2_bus_ops saved = bus;
        bus = {trigger_rd, trigger_wr};
        f.c.r[4] = r.n;
        f.run(0x0606527A);
        bus = saved;
        const uint32_t posted = g_posted;
        EXPECT_EQ(posted, r.job);
        EXPECT_EQ(f.log, r.master);
        EXPECT_EQ(f.get32(demo::SLAVE_BUSY), 0u);
        if (r.n == 4) {
            EXPECT_EQ(f.get32(demo::JOB_LIST), 1u) << "pending words stay set";
        }
    }
}

TEST(DemoRunners, TheSlavesJobs) {
    {
        SCOPED_TRACE("the wrapper: both purges, the posted frame job, not busy");
        runners f;
        std::vector<std::string> purges;
        // The two CPUs do not keep their caches in step, so the slave has to drop its old lines
        // before it reads records the master wrote. The two areas adjoin: 0x060F11C4 + 384 =
        // 0x060F1344.
        f.stub(k0::F_060163F8,
               [&](sh2_ctx &c) { purges.push_back(gt_hex(c.r[4]) + " " + std::to_string(c.r[5])); });
        f.stub(0x06070400, [&](sh2_ctx &) { f.log.push_back("frame job"); });
        f.put32(demo::SLAVE_FRAME_JOB, 0x06070400);
        // Set as the master leaves it when posting, so the 0 at the end can only come from the
        // wrapper.
        f.put32(demo::SLAVE_BUSY, 1);
        f.run(0x060650DE);
        EXPECT_EQ(purges, (std::vector<std::string>{"060F11C4 384", "060F1344 32"}));
        EXPECT_EQ(f.log, std::vector<std::string>{"frame job"});
        EXPECT_EQ(f.get32(demo::SLAVE_BUSY), 0u);
    }
    {
        SCOPED_TRACE("two strips: the copy for strip 1, then all of strip 1");
        runners f;
        for (uint32_t s = 0; s < 3; ++s) f.strip(s);
        // The slave carries strip 1 through from copy to picture, and strip 2 stays untouched
        // although it is pending.
        f.run(0x0606514C);
        EXPECT_EQ(f.log, (std::vector<std::string>{"copy 06090001 2048", "load 00000200", "load 00000214",
                                                   "key 00000228", "key 00000240",
                                                   "vectors 00000258 args 00001001 00002001"}));
    }
    {
        SCOPED_TRACE("three strips: both copies and codebooks, strip 2's picture");
        runners f;
        for (uint32_t s = 0; s < 3; ++s) f.strip(s);
        // Strip 1's codebooks are prepared here but its vectors are missing from the log, as the
        // master draws that strip.
        f.run(0x060651CC);
        EXPECT_EQ(f.log, (std::vector<std::string>{
                             "copy 06090001 2048", "load 00000200", "load 00000214", "key 00000228",
                             "key 00000240", "copy 06090002 2048", "load 00000300", "load 00000314",
                             "key 00000328", "key 00000340", "vectors 00000358 args 00001002 00002002"}));
    }
}

}  // namespace

// --- The two-CPU split on the machine's own slave run ------------------------------------------------

namespace {

// Three strips of one block row each (width 8, so two blocks), codebook B loaded whole in every strip
// and a vector chunk without flags; strip s's index bytes pick slots 3s and 3s + 1.
frame_builder three_strips() {
    frame_builder fb(0, 3);
    for (int s = 0; s < 3; ++s) {
        fb.strip(0x10, s == 0 ? 0 : 0, 0, 4, 8);
        const uint32_t book = fb.chunk(0x22, 6 * 8);
        // The chunk's guest address is turned back into an offset in the buffer, and 4 skips its
        // header.
        const size_t at = book - FRAME + 4;
        for (uint32_t e = 0; e < 8; ++e)
            for (uint32_t k = 0; k < 6; ++k)
                fb.b[at + 6 * e + k] = (uint8_t)(k < 4 ? 16 * (s + 1) + 8 * e + k : 0);
        // Two blocks need two index bytes. The highest slot asked for is 3 * 2 + 1 = 7, the last
        // of the eight that were loaded. The Y values depend on strip, slot and pixel, so a wrong
        // codebook changes the picture.
        const uint32_t vec = fb.chunk(0x32, 2);
        fb.b[vec - FRAME + 4] = (uint8_t)(3 * s);
        fb.b[vec - FRAME + 5] = (uint8_t)(3 * s + 1);
    }
    return fb;
}

std::vector<uint8_t> decode_on(uint32_t mode) {
    guest_fixture f(&demo_module);
    // Unlike the other tests, this one stubs no runner or job. The machine's bus and slave are
    // installed first, so that the module's own trigger write starts the slave.
    hle_bus_install();
    hle_slave_reset();
    hle_bios_install();
    f.allow_miss(k0::F_060163F8);  // the slave's cache purges: the machine has no caches
    f.run(0x060646B4);
    // The module's tamo data as a disc might have it: two commands that complete at once.
    f.put8(demo::TAMO_FIRST_COMMAND, 2);
    f.put8(demo::TAMO_SECOND_COMMAND, 3);
    f.put32(demo::TAMO_COMMAND_PTR, 0x2010001Fu);
    f.put32(demo::TAMO_STATUS_PTR, 0x20100063u);
    f.put32(demo::DECODE_MODE, mode);
    if (mode == 3) {
        // A non-zero value is planted so that the restart routine can be seen to clear it.
        f.put32(demo::SLAVE_CLEARED, 0x12345678);
        f.run(0x0606597C);
        EXPECT_EQ(f.get32(demo::SLAVE_CLEARED), 0u);
        EXPECT_EQ(hle_slave_entry, 0x06065A24u) << "the restart made the decoder's loop the slave's entry";
    }
    frame_builder fb = three_strips();
    fb.finish();
    f.put_bytes(FRAME, fb.b);
    f.fill(OUT, OUT + 12 * 1280, 0xEE);
    f.c.r[4] = FRAME;
    f.c.r[5] = OUT;
    f.c.r[6] = 1280;
    // The list is in push order, last argument first: tolerance, key, 0, the codebook store and
    // selector 24. A key of 0 has its top bit clear, so no keying takes place.
    for (uint32_t v : {0u, 0u, 0u, STORE, 24u}) f.push_arg(v);
    f.run(0x060652DA);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get32(demo::SLAVE_BUSY), 0u);
    EXPECT_EQ(f.get32(demo::SLAVE_JOB_ENTRY), 0u);
    // One frame posts one job at most. The count also proves that mode 3 really used the slave,
    // without which equal pictures would mean little.
    EXPECT_EQ(hle_slave_runs, mode == 3 ? 1u : 0u);
    return f.get_bytes(OUT, 12 * 1280);
}

TEST(DemoTwoCpus, TheSlaveRunGivesTheOneCpuPicture) {
    // All 12 rows are compared over the full stride, so a stray write beside the 8 drawn pixels
    // would show as well.
    const std::vector<uint8_t> one = decode_on(0), two = decode_on(3);
    EXPECT_EQ(one, two);
    // Something was drawn in every strip: strip 2's second block.
    uint32_t px = 0;
    // Strip 2 starts at row 8, and its second block is 4 pixels of 4 bytes in, hence the 16. Slot
    // 7 has a first Y of 48 + 56 = 104, so something other than the background is due here.
    // Without this check two blank pictures would pass as equal.
    for (int k = 0; k < 4; ++k) px = px << 8 | one[8 * 1280 + 16 + k];
    EXPECT_NE(px, 0xEEEEEEEEu);
}

}  // namespace
