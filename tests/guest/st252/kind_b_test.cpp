// Fighter kind B: its set-up and its action setters (the carry, the resets, the row's fields, the facing
// and the sounds), the teleports by the camera and the beam's points test, with the setters' second
// entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1004u;  // the actor, over a background of 0xEE
constexpr uint32_t KEEP = 0xEEEEEEEEu;

struct rig {
    guest_fixture f{&st252_module};
    rig() {
        f.fill(A, A + 440, 0xEE);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E, k0::F_060082B4})
            f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St252KindB, SetUp) {
    rig k;
    k.f.c.r[4] = A;
    k.f.run(0x0609BE14);
    EXPECT_TRUE(k.f.calls.empty());
    EXPECT_EQ(gt_hex(k.f.get32(A + act::PARAMS)), "06093F0C");
    EXPECT_EQ(k.f.get16(A + act::SCALE), 0x100u);
    k.f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

TEST(St252KindB, Setters) {
    enum tail { NONE, FACE, SOUND, FACE_SOUND };
    struct {
        uint32_t entry;
        bool carry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, carried;
        bool on_floor;
        tail end;
        uint32_t sound;
    } rows[] = {
        {0x0609BE22, false, 23, 19, 0x50000, KEEP, KEEP, KEEP, 0, false, NONE, 0},
        {0x0609BE54, false, 24, 19, 0xFFFB0000, KEEP, KEEP, KEEP, 0, false, NONE, 0},
        {0x0609BE86, false, 184, 2, KEEP, KEEP, KEEP, KEEP, 0, true, NONE, 0},
        {0x0609BEBA, false, 219, 28, 0x40000, 0x8000, KEEP, KEEP, 0, false, FACE_SOUND, 198},
        {0x0609BEFC, true, 163, 26, KEEP, KEEP, KEEP, KEEP, KEEP, false, FACE, 0},
        {0x0609BF68, true, 161, 27, 0x28000, 0xFFFE0000, KEEP, 0x1400, KEEP, false, FACE, 0},
        {0x0609BFAC, true, 216, 29, 0x50000, 0xFFFB0000, 0xFFFFC000, 0x4000, KEEP, false, NONE, 0},
        {0x0609BFF2, true, 217, 29, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEEP, false, NONE, 0},
        {0x0609BFF4, true, 217, 29, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEEP, false, NONE, 0},
        {0x0609C038, false, 218, 30, 0xA0000, 0xFFFB0000, 0xFFFFE000, 0x4000, 0, false, SOUND, 188},
        {0x0609C0C8, false, 218, 30, 0x60000, 0xFFF80000, 0xFFFFE000, 0x3800, 0, false, SOUND, 188},
        {0x0609C110, true, 224, 2, KEEP, KEEP, KEEP, KEEP, KEEP, false, NONE, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        k.f.put32(A + act::FLOOR, 0x00500000);
        k.f.c.r[4] = A;
        if (r.entry == 0x0609BFF4) {  // R14 pushed by the caller's half of the frame
            k.f.c.r[15] -= 4;
            k.f.put32(k.f.c.r[15], k.f.c.r[14]);
            k.f.may_change = 1u << 15;
        }
        const uint32_t sp = k.f.c.r[15];
        k.f.run(r.entry);
        if (r.entry == 0x0609BFF4) {
            EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp + 4));
        }
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.end == FACE || r.end == FACE_SOUND) want.push_back(game::F_0606C66E);
        if (r.end == SOUND || r.end == FACE_SOUND) want.push_back(k0::F_060082B4);
        EXPECT_EQ(k.called(), want);
        for (size_t i = 0; i + (r.sound ? 1 : 0) < k.f.calls.size(); ++i)
            EXPECT_EQ(gt_hex(k.f.calls[i].r[4]), gt_hex(A));
        if (r.end != NONE) {
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the last call is a tail jump";
        }
        if (r.end == FACE_SOUND) {
            EXPECT_NE(k.f.calls[2].pr, k.f.entry.pr) << "the facing is called first";
        }
        if (r.sound) {
            EXPECT_EQ(k.f.calls.back().r[4], r.sound);
        }
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::CARRY)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), r.on_floor ? "00500000" : "EEEEEEEE");
        EXPECT_EQ(k.f.get32(A + act::VDEPTH), KEEP);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), KEEP);
    }
}

// The far dive's setter entered at its crouch-flag store: the registers give the flag and the X speed,
// the action and the mode are not written again, and the sound ends it.
TEST(St252KindB, FarDiveFromItsCrouchStore) {
    rig k;
    k.f.c.r[14] = A;
    k.f.c.r[0] = 263, k.f.c.r[2] = 30, k.f.c.r[3] = 0xA0000, k.f.c.r[4] = 0;
    k.f.c.r[15] -= 8;
    k.f.put32(k.f.c.r[15], k.f.c.pr);
    k.f.put32(k.f.c.r[15] + 4, 0x12345678u);
    const uint32_t sp = k.f.c.r[15];
    k.f.c.r[14] = A;
    k.f.may_change = 1u << 14 | 1u << 15;
    k.f.run(0x0609C058);
    EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp + 8));
    EXPECT_EQ(gt_hex(k.f.c.r[14]), "12345678");
    EXPECT_EQ(k.called(), std::vector<uint32_t>{k0::F_060082B4});
    EXPECT_EQ(k.f.calls[0].r[4], 188u);
    EXPECT_EQ(k.f.get8(A + act::ACTION), 0xEEu);
    EXPECT_EQ(k.f.get8(A + act::MOTION), 0xEEu);
    EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "000A0000");
    EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "FFFB0000");
    EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), "FFFFE000");
    EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), "00004000");
    EXPECT_EQ(k.f.get32(A + act::CARRY), 0u);
}

// The three teleports: X 128.0 left of, at and right of the camera's X as read at the call, the actor's
// own height and depth in the next two longwords.
TEST(St252KindB, TeleportsByTheCamera) {
    struct {
        uint32_t entry, camera, x;
    } rows[] = {
        {0x0609C13E, 0x01000000, 0x00800000},
        {0x0609C186, 0x01000000, 0x01000000},
        {0x0609C1CA, 0x01000000, 0x01800000},
        {0x0609C13E, 0x00400000, 0xFFC00000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        k.f.put32(game::CAMERA + cam::X, r.camera);
        k.f.put32(A + act::HEIGHT, 0xFFF00000u);
        k.f.put32(A + act::DEPTH, 0x00300000u);
        k.f.c.r[4] = A;
        k.f.run(r.entry);
        EXPECT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(k.f.get8(A + act::ACTION), 220u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 31u);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "FFF00000");
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VDEPTH)), "00300000");
        EXPECT_EQ(k.f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(k.f.get32(A + act::AX), KEEP);
    }
}

// The beam's setter: the points test first; too few points (the low byte of R0 non-zero) change
// nothing; paid, the action, the mode and the timer word, the crouch flag and the carried speed kept.
// Its second entry finds R14 pushed and R14 = the actor.
TEST(St252KindB, BeamSetterPaysOrChangesNothing) {
    for (uint32_t entry : {0x0609C248u, 0x0609C24Cu}) {
        for (uint32_t refused : {1u, 0x101u, 0x100u}) {
            SCOPED_TRACE(gt_hex(entry) + " " + gt_hex(refused));
            rig k;
            k.f.stub_ret(game::F_0606D428, refused);
            k.f.c.r[4] = A;
            if (entry == 0x0609C24C) {
                k.f.c.r[15] -= 4;
                k.f.put32(k.f.c.r[15], k.f.c.r[14]);
                k.f.c.r[14] = A;
                k.f.may_change = 1u << 14 | 1u << 15;
            }
            const uint32_t keep14 = entry == 0x0609C24C ? k.f.get32(k.f.c.r[15]) : k.f.c.r[14];
            k.f.run(entry);
            EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(keep14));
            const bool starts = (refused & 0xFF) == 0;
            ASSERT_GE(k.f.calls.size(), 1u);
            EXPECT_EQ(k.f.calls[0].addr, game::F_0606D428);
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(k.f.calls[0].r[5], 64u);
            if (!starts) {
                EXPECT_EQ(k.f.calls.size(), 1u);
                k.f.expect_ram_only({});
                continue;
            }
            EXPECT_EQ(k.called(),
                      (std::vector<uint32_t>{game::F_0606D428, game::F_0606C5F0, game::F_0606C612}));
            EXPECT_EQ(k.f.get8(A + act::ACTION), 225u);
            EXPECT_EQ(k.f.get8(A + act::MOTION), 32u);
            EXPECT_EQ(gt_hex(k.f.get32(A + act::MOTION_WORD)), "00800000");
            EXPECT_EQ(k.f.get8(A + act::CROUCH), 0xEEu);
            EXPECT_EQ(k.f.get32(A + act::CARRY), KEEP);
        }
    }
}

}  // namespace
