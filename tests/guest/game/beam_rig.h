// A rig for the ray, beam and companion handlers: a record in RAM, the kernel's services answered as
// the kernel does (sine table, run-time divisions, absolute value, scripted random values), and a log
// of the boxes, draws and spawns with what they saw.
#pragma once
#include <math.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace beam_rig {

constexpr uint32_t R = 0x060C1000, OWNER = 0x060C2000, NEW = 0x060C3000;
constexpr uint32_t BOXES_1 = 0x0606E4F8, BOXES_2 = 0x0606E338, PLACE = 0x0606D2BC, SPARK = 0x060780CA,
                   PIECE = 0x060787A4, BURST = 0x06077FFC, BOX_DESC = 0x06097928, CAM = 0x060976FC,
                   REQUEST = 0x060978D0, SET_87 = 0x060958D4, PARAMS = 0x0609428C;
constexpr uint32_t CLEARS[5] = {0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, 0x0606CDB8};

inline int32_t sine(uint32_t a) {
    return (int32_t)lround(16384.0 * sin((a & 1023) * M_PI / 512.0));
}

struct box {
    uint32_t list, r4, r5;
    int16_t v[6];  // offsets X, height, depth; half sizes
    int32_t x, h;  // the record's position at the call
};
struct draw {
    int32_t x, h;
    uint16_t frame, flip, word, angle, yscale;
};

// Callees of the unit may change the argument registers.
inline void clobber(sh2_ctx &c) {
    c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;
}

struct rig {
    guest_fixture f{&game_module};
    std::vector<box> boxes;
    std::vector<draw> draws;
    std::vector<std::vector<uint8_t>> requests;  // the spawn request at each spawn
    uint32_t alloc = NEW;                        // what the allocator gives (0: nothing free)
    uint32_t length = 0;                         // the vector length routine's answer

    rig() {
        f.fill(R, R + 320, 0);
        f.fill(REQUEST, REQUEST + 56, 0xCC);
        f.put32(CAM + 408, 0xFF000000u);  // the window: -256 to 256 pixels, then 128 more either side
        f.put32(CAM + 412, 0x01000000u);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4] + 256); });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [this](sh2_ctx &c) { c.r[0] = length; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            clobber(c);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u) << "the record count of 320 bytes";
            clobber(c);
            c.r[0] = alloc;
        });
        for (uint32_t a : {k0::F_06005C04, k0::F_06005C82, k0::F_060082B4, k0::F_060093FA, k0::F_0600F0A8,
                           CLEARS[0], CLEARS[1], CLEARS[2], CLEARS[3], CLEARS[4]})
            f.stub(a, clobber);
        for (uint32_t a : {SPARK, PIECE, BURST})
            f.stub(a, [this](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQUEST);
                requests.push_back(f.get_bytes(REQUEST, 56));
                clobber(c);
            });
        for (uint32_t a : {BOXES_1, BOXES_2})
            f.stub(a, [this, a](sh2_ctx &c) {
                box b{a, c.r[4], c.r[5], {}, (int32_t)f.get32(R + 124), (int32_t)f.get32(R + 128)};
                for (int i = 0; i < 6; ++i) b.v[i] = (int16_t)f.get16(BOX_DESC + 6 + 2 * i);
                boxes.push_back(b);
                clobber(c);
            });
        f.stub(PLACE, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], R + 16);
            EXPECT_EQ(c.r[5], R + 120);
            EXPECT_EQ(c.r[6], R + 76);
            clobber(c);
        });
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], R + 16);
            const uint32_t o = R;
            draws.push_back({(int32_t)f.get32(o + 124), (int32_t)f.get32(o + 128), (uint16_t)f.get16(o + 24),
                             (uint16_t)f.get16(o + 36), (uint16_t)f.get16(o + 50), (uint16_t)f.get16(o + 38),
                             (uint16_t)f.get16(o + 168)});
            clobber(c);
        });
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
    void clear_log() {
        boxes.clear();
        draws.clear();
        requests.clear();
        f.calls.clear();
    }
    void run(uint32_t entry, uint32_t rec = R) {
        clear_log();
        f.c.r[4] = rec;
        f.run(entry);
    }
};

}  // namespace beam_rig
