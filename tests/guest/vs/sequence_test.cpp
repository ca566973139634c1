// The fighters' sequence step: the commands of one slot and the command byte they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the fighters' sequence step at 0x06062E64 against a hand-built record, one fighter and one
// command at a time, with the routines it calls stubbed and recorded. Each case builds a fresh
// seq, adjusts guest memory or the stub results, calls step() once, then checks the returned
// command, the fields written and the recorded calls. The returned command is what chains the
// sequence: 8 leads to 9, 9 to 5 once standing, 5 to 2 on arrival, and 2 to 1, which is idle. The
// slot words at REC + 80 carry data between commands, first a queue number and then the x to face.
constexpr uint32_t REC = 0x060C0000, ACTOR = 0x060C1000, PARAMS = 0x060C2000, MARKER = 0x060C3000;
// Positions are 16.16 fixed point, so ONE is one whole unit and 128 * ONE is 0x00800000.
constexpr uint32_t ONE = 0x10000, CENTRE = 0x00400000;  // centre x 64.0

// The stub lambdas capture this, so an instance has to stay where it was built; the cases
// therefore make a local one each and never copy it.
struct seq {
    guest_fixture f{&vs_module};
    uint32_t walk_r0 = 0, alloc_r0 = MARKER;
    explicit seq(uint32_t slot, int command) {
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        // Each slot has its own command byte from REC + 12 on, so slot 7's is REC + 19. The step
        // reads it as signed: -2 is stored as 0xFE and comes back as 0xFFFFFFFE.
        f.put8(REC + 12 + slot, command);
        f.put32(REC + 56, CENTRE);
        // 0xFF reads as -1, meaning that no winning side is known yet; Gathering overwrites it for
        // each row.
        f.put8(REC + 18, 0xFF);
        f.put32(ACTOR + act::PARAMS, PARAMS);
        f.put8(ACTOR + act::SLOT, slot);
        f.put8(ACTOR + act::PAD, 0xFF);
        for (uint32_t a : {vs::F_06062084, vs::F_0606D256, vs::F_0606D6E8, vs::F_06061944, vs::F_060654A8,
                           k0::F_060059CE, k0::F_060059EC, k0::F_06005A02, k0::F_06005A2E})
            f.stub(a);
        // walk_r0 is read when the stub is called, not when it is installed, so a case can set it
        // after construction. Zero means the fighter has arrived, and anything else that it is
        // still walking.
        f.stub(vs::F_060621E4, [this](sh2_ctx &c) { c.r[0] = walk_r0; });
        // The 2 returned here must reappear as R6 of the allocation call, which PoseAndMarker
        // checks.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc_r0; });
        f.c.r[4] = slot;
        f.c.r[5] = REC;
    }
    // Runs one step only and does not clear the recorded calls, so a second step() on the same
    // instance would add to the first one's list.
    uint32_t step() {
        f.run(0x06062E64u);
        return f.c.r[0];
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // Gives the first recorded call to the address, or nullptr if there was none, so callers must
    // test the result before reading its registers.
    const call_rec *call(uint32_t a) const {
        for (auto &k : f.calls)
            if (k.addr == a) return &k;
        return nullptr;
    }
};

TEST(VsSequence, EmptySlotAndIdleCommands) {
    {
        SCOPED_TRACE("empty slot");
        seq s(2, 5);
        // STORY_ACTORS + 8 is the pointer of slot 2. With no actor the step returns -1 and leaves
        // the command byte at 5.
        s.f.put32(k0::STORY_ACTORS + 8, 0);
        EXPECT_EQ(s.step(), 0xFFFFFFFFu);
        EXPECT_EQ(s.f.get8(REC + 14), 5u);
        EXPECT_TRUE(s.f.calls.empty());
    }
    // Action 16 is standing. Facing and waiting both hold their command until the fighter reaches
    // it, and none of these rows may call another routine.
    struct {
        const char *name;
        int command;
        uint32_t action, after;
    } rows[] = {
        {"idle", 1, 16, 1},
        {"zero", 0, 16, 0},
        {"unknown 11", 11, 16, 11},
        {"negative", -2, 16, 0xFFFFFFFEu},
        {"face, not standing", 2, 3, 2},
        {"wait, not standing", 9, 107, 9},
        {"wait, standing", 9, 16, 5},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        seq s(1, r.command);
        s.f.put8(ACTOR + act::ACTION, r.action);
        EXPECT_EQ(s.step(), r.after);
        EXPECT_TRUE(s.f.calls.empty());
    }
}

TEST(VsSequence, FaceAndStandUp) {
    {
        SCOPED_TRACE("face the slot word");
        seq s(3, 2);
        s.f.put8(ACTOR + act::ACTION, 16);
        // Slot words are four bytes each, so slot 3's lies at REC + 80 + 12. The value must reach
        // the callee unchanged as the x to face.
        s.f.put32(REC + 80 + 12, 0x00123456);
        EXPECT_EQ(s.step(), 1u);
        ASSERT_EQ(s.called(), std::vector<uint32_t>{vs::F_06062084});
        EXPECT_EQ(s.f.calls[0].r[4], ACTOR);
        EXPECT_EQ(s.f.calls[0].r[5], 0x00123456u);
    }
    // Standing up restores the stun value from its maximum in both cases, but only a pad-driven
    // fighter gets its slot number as pad byte. Under computer control the byte keeps the
    // fixture's 0xFF.
    for (uint32_t child : {0u, 1u}) {
        SCOPED_TRACE(child ? "stand up, computer" : "stand up, pad");
        seq s(2, 8);
        s.f.put16(ACTOR + act::STUN_MAX, 40);
        s.f.put8(k0::MATCH_CPU + 2, child);
        EXPECT_EQ(s.step(), 9u);
        EXPECT_EQ(s.f.get16(ACTOR + act::STUN), 40u);
        EXPECT_EQ(s.f.get8(ACTOR + act::BOUNDS_OFF), 1u);
        EXPECT_EQ(s.f.get8(ACTOR + act::PAD), child ? 0xFFu : 2u);
        EXPECT_EQ(s.called(), std::vector<uint32_t>{vs::F_0606D256});
    }
}

TEST(VsSequence, PlacesAndWalks) {
    // Even slots stand left of the centre facing 0, odd slots right of it facing 1. Each further
    // pair moves 32 units inward and 96 units deeper. Slot 0 lies at 64 - 128 = -64 units, which
    // the unsigned field holds as 0xFFC00000.
    struct {
        uint32_t slot, x, z, facing;
    } places[] = {
        {0, CENTRE - 128 * ONE, 0, 0},        {1, CENTRE + 128 * ONE, 0, 1},
        {2, CENTRE - 96 * ONE, 96 * ONE, 0},  {3, CENTRE + 96 * ONE, 96 * ONE, 1},
        {4, CENTRE - 64 * ONE, 192 * ONE, 0}, {5, CENTRE + 64 * ONE, 192 * ONE, 1},
    };
    for (auto &p : places) {
        SCOPED_TRACE("slot " + std::to_string(p.slot));
        {
            seq s(p.slot, 4);
            // 7 is neither expected facing, so the check fails if the step leaves the field alone.
            s.f.put8(ACTOR + act::FACING, 7);
            EXPECT_EQ(s.step(), 1u);
            EXPECT_EQ(s.f.get32(ACTOR + act::X), p.x);
            EXPECT_EQ(s.f.get32(ACTOR + act::DEPTH), p.z);
            EXPECT_EQ(s.f.get8(ACTOR + act::FACING), p.facing);
            EXPECT_EQ(s.f.get8(ACTOR + act::CAMERA_MARK), 1u);
        }
        for (uint32_t arrived : {0u, 1u}) {
            seq s(p.slot, 5);
            // The stub's result is the reverse of arrived: 0 ends the walk.
            s.walk_r0 = arrived ? 0 : 1;
            EXPECT_EQ(s.step(), arrived ? 2u : 5u);
            const call_rec *w = s.call(vs::F_060621E4);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->r[5], p.x);
            EXPECT_EQ(w->r[6], p.z);
            // On arrival the centre x goes into the slot word, where command 2, returned by the
            // same step, will look for the x to face.
            EXPECT_EQ(s.f.get32(REC + 80 + 4 * p.slot), arrived ? CENTRE : 0u);
        }
    }
    SCOPED_TRACE("slot 7 has no place");
    seq s(7, 4);
    // The pattern gives the actor's fields a known non-zero content, so a stray position written
    // for a slot without a place shows up as a change.
    s.f.fill(ACTOR + 120, ACTOR + 190, 0xAA);
    s.step();
    EXPECT_EQ(s.f.get8(REC + 19), 1u);
    // REC + 19 is slot 7's own command byte, now 1. That byte and the camera mark are the only
    // changes allowed.
    s.f.expect_ram_only({{ACTOR + act::CAMERA_MARK, ACTOR + act::CAMERA_MARK + 1}, {REC + 19, REC + 20}});
}

TEST(VsSequence, PoseAndMarker) {
    // The pose needs action 1. The marker needs the pose, a pad byte other than 0xFF and a
    // successful allocation. Whatever is skipped, the command still ends at 1.
    struct {
        const char *name;
        uint32_t action, pad, alloc;
        int32_t height;
        bool pose, marker;
    } rows[] = {
        {"not at action 1", 16, 0, MARKER, 0x100000, false, false},
        {"no pad", 1, 0xFF, MARKER, 0x100000, true, false},
        {"table full", 1, 0, 0, 0x100000, true, false},
        {"pad 1", 1, 1, MARKER, 0x100000, true, true},
        {"height -3 halves toward zero", 1, 0, MARKER, -3, true, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        seq s(4, 3);
        s.alloc_r0 = r.alloc;
        s.f.put8(ACTOR + act::ACTION, r.action);
        s.f.put8(ACTOR + act::PAD, r.pad);
        s.f.put32(PARAMS + 28, static_cast<uint32_t>(r.height));
        s.f.put32(ACTOR + act::X, 0x00500000);
        s.f.put32(ACTOR + act::HEIGHT, 0x00200000);
        s.f.put32(ACTOR + act::DEPTH, 0x00300000);
        // The 0xCC fill shows whether the marker was touched at all, and makes the fields expected
        // to be zero prove that they were written.
        s.f.fill(MARKER, MARKER + 212, 0xCC);
        EXPECT_EQ(s.step(), 1u);
        EXPECT_EQ(s.f.get8(ACTOR + act::ACTION), r.pose ? 3u : r.action);
        EXPECT_EQ(s.f.get8(ACTOR + act::MOTION), r.pose ? 2u : 0u);
        const call_rec *alloc = s.call(k0::F_06009478);
        EXPECT_EQ(alloc != nullptr, r.pose && r.pad != 0xFF);
        if (alloc) {
            EXPECT_EQ(alloc->r[4], 176u);
            EXPECT_EQ(alloc->r[5], 528u);
            EXPECT_EQ(alloc->r[6], 2u);
            EXPECT_EQ(alloc->r[7], vs::F_060787F0);
            EXPECT_EQ(s.call(k0::F_060094F4)->r[4], 212u);
        }
        if (!r.marker) {
            EXPECT_EQ(s.f.get8(MARKER + act::KIND), 0xCCu);
            continue;
        }
        EXPECT_EQ(s.f.get8(MARKER + act::KIND), 1u);
        EXPECT_EQ(s.f.get8(MARKER + act::FRAME_BOX), 174u);
        EXPECT_EQ(s.f.get16(MARKER + act::MODE_TIMER), 120u);
        EXPECT_EQ(s.f.get16(MARKER + act::COLOUR), 0u);
        EXPECT_EQ(s.f.get32(MARKER + act::X), 0x00500000u);
        // The division truncates: -3 / 2 is -1, giving 0x00200001, where an arithmetic shift would
        // give -2 and 0x00200002.
        EXPECT_EQ(s.f.get32(MARKER + act::HEIGHT), 0x00200000u - static_cast<uint32_t>(r.height / 2));
        // Eight units less than the actor's depth of 0x00300000.
        EXPECT_EQ(s.f.get32(MARKER + act::DEPTH), 0x00280000u);
        // Minus half a unit as a signed 16.16 value.
        EXPECT_EQ(s.f.get32(MARKER + act::VHEIGHT), 0xFFFF8000u);
        for (uint32_t o : {act::VX, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(s.f.get32(MARKER + o), 0u) << o;
        EXPECT_EQ(s.f.get16(MARKER + act::SCALE), 0x100u);
        EXPECT_EQ(s.f.get8(MARKER + act::FACING), 0u);
        EXPECT_EQ(s.f.get16(MARKER + act::DEPTH_BIAS), 4u);
    }
}

TEST(VsSequence, Gathering) {
    // Numbers are handed out from the counter at REC + 48 and kept in the slot word. Number n from
    // 2 to 5 stands n / 2 * 64 units aside, even to the left, and n / 2 * 16 deep, so 5 gets +128
    // and 32. Number 6 breaks the pattern with 0 and 96.
    struct {
        const char *name;
        bool out;
        int winner;
        uint32_t side, action, word, queue;
        uint32_t walk_r0;
        uint32_t after;
        bool walks;
        int32_t tx, tz;  // walk target, whole units from the leader's x
        uint32_t word_after, queue_after, out_count;
    } rows[] = {
        {"out, winner unknown", true, -1, 0, 16, 0, 0, 0, 6, false, 0, 0, 0, 0, 1},
        {"out, losing side", true, 1, 0, 107, 0, 0, 0, 1, false, 0, 0, 0, 0, 1},
        {"out, winning side: revived, not yet standing", true, 1, 1, 107, 0, 0, 0, 6, false, 0, 0, 0, 0, 1},
        {"not standing yet", false, -1, 0, 107, 0, 0, 0, 6, false, 0, 0, 0, 0, 0},
        {"the leader arrives", false, -1, 1, 16, 0, 0, 0, 1, true, 0, 0, 1, 1, 0},
        {"the leader walks", false, 1, 1, 16, 1, 1, 1, 6, true, 0, 0, 1, 1, 0},
        {"follower 2 arrives", false, 1, 1, 16, 0, 1, 0, 2, true, -64, 16, 0x00400000, 2, 0},
        {"follower 3", false, 1, 1, 3, 3, 3, 0, 2, true, 64, 16, 0x00400000, 3, 0},
        {"follower 4", false, 1, 1, 3, 4, 4, 1, 6, true, -128, 32, 4, 4, 0},
        {"follower 5", false, 1, 1, 3, 5, 5, 1, 6, true, 128, 32, 5, 5, 0},
        {"queue 6 stands behind", false, 1, 1, 3, 6, 6, 1, 6, true, 0, 96, 6, 6, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        seq s(2, 6);
        s.walk_r0 = r.walk_r0;
        // Bit 7 of this byte marks the fighter as out. Bit 0 is set as well to show that a revival
        // clears bit 7 alone.
        s.f.put8(ACTOR + 286, r.out ? 0x81 : 0x01);
        s.f.put8(REC + 18, static_cast<uint32_t>(r.winner));
        s.f.put8(ACTOR + act::SIDE, r.side);
        s.f.put8(ACTOR + act::ACTION, r.action);
        s.f.put32(ACTOR + act::X, 0x00900000);
        s.f.put32(REC + 80 + 8, r.word);
        s.f.put32(REC + 48, r.queue);
        s.f.put32(REC + 76, 77);
        s.f.put32(k0::FRAME_COUNT, 99);
        EXPECT_EQ(s.step(), r.after);
        EXPECT_EQ(s.f.get32(REC + 44), r.out_count);
        // The winner >= 0 test keeps the unknown value -1 from being taken for a side. A revived
        // fighter is still counted as out in this step and keeps command 6.
        const bool revived = r.out && r.winner >= 0 && r.side == static_cast<uint32_t>(r.winner);
        EXPECT_EQ(s.call(vs::F_0606D256) != nullptr, revived);
        if (revived) {
            EXPECT_EQ(s.f.get16(ACTOR + act::POINTS), 1u);
            EXPECT_EQ(s.f.get8(ACTOR + 286), 0x01u);
        }
        const call_rec *w = s.call(vs::F_060621E4);
        ASSERT_EQ(w != nullptr, r.walks);
        if (!w) continue;
        // Only the fighter that finds both its word and the counter at zero becomes leader. It
        // sets the shared x and winning side and restarts the counts, while later fighters must
        // leave all of these as they are.
        const bool first = r.word == 0 && r.queue == 0;
        const uint32_t leader_x = first ? 0x00900000 : CENTRE;
        EXPECT_EQ(s.f.get32(REC + 56), leader_x);
        EXPECT_EQ(s.f.get8(REC + 18), first ? r.side : static_cast<uint32_t>(r.winner) & 0xFF);
        EXPECT_EQ(s.f.get32(REC + 76), first ? 0u : 77u);
        EXPECT_EQ(s.f.get32(k0::FRAME_COUNT), first ? 0u : 99u);
        EXPECT_EQ(s.f.get8(REC + 21), first ? 3u : 0u);
        EXPECT_EQ(w->r[5], leader_x + static_cast<uint32_t>(r.tx * 0x10000));
        EXPECT_EQ(w->r[6], static_cast<uint32_t>(r.tz * 0x10000));
        EXPECT_EQ(s.f.get32(REC + 48), r.queue_after);
        EXPECT_EQ(s.f.get32(REC + 80 + 8), r.word_after);
    }
}

TEST(VsSequence, ResultAndRefill) {
    // Only the fighter whose slot word is 1 announces the result. For kind 5 the message is 21
    // when alone on an even frame and 24 with two queued on an odd one.
    struct {
        const char *name;
        uint32_t word, queue, frames, child;
        bool out;
        uint32_t message;  // 0: none
        std::vector<uint32_t> counters;
    } rows[] = {
        {"leader alone, even frame", 1, 1, 2, 0, false, 4 * 5 + 1, {k0::F_060059CE, k0::F_06005A02}},
        {"leader of two, odd frame", 1, 2, 3, 0, false, 4 * 5 + 4, {k0::F_060059CE, k0::F_06005A02}},
        {"follower under computer control", 2, 2, 3, 1, false, 0, {k0::F_060059CE}},
        {"knocked out", 0, 2, 3, 0, true, 0, {k0::F_060059EC, k0::F_06005A2E}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        seq s(1, 7);
        s.f.put32(REC + 80 + 4, r.word);
        s.f.put32(REC + 48, r.queue);
        s.f.put32(k0::STORY_FRAMES, r.frames);
        s.f.put8(k0::MATCH_ID + 1, 5);
        s.f.put8(k0::MATCH_CPU + 1, r.child);
        s.f.put8(ACTOR + 286, r.out ? 0x80 : 0);
        s.f.put8(ACTOR + act::ACTION, 16);
        EXPECT_EQ(s.step(), 1u);
        const call_rec *bases = s.call(vs::F_06061944);
        ASSERT_EQ(bases != nullptr, r.message != 0);
        if (bases) {
            EXPECT_EQ(bases->r[4], 5u);
            EXPECT_EQ(bases->r[5], 0x170u);
            EXPECT_EQ(bases->r[6], 0x180u);
            EXPECT_EQ(bases->r[7], 0x190u);
            EXPECT_EQ(s.call(vs::F_060654A8)->r[4], r.message);
        }
        EXPECT_EQ(s.f.get8(ACTOR + act::ACTION), r.out ? 16u : 88u);
        EXPECT_EQ(s.f.get8(ACTOR + act::MOTION), r.out ? 0u : 1u);
        std::vector<uint32_t> counters;
        // The first pair of counters takes the fighter's kind, 5, and the second the slot, 1. The
        // second is skipped under computer control, and the order of the calls matters for the
        // comparison below.
        for (auto &k : s.f.calls)
            if (k.addr == k0::F_060059CE || k.addr == k0::F_060059EC) {
                counters.push_back(k.addr);
                EXPECT_EQ(k.r[4], 5u);
            } else if (k.addr == k0::F_06005A02 || k.addr == k0::F_06005A2E) {
                counters.push_back(k.addr);
                EXPECT_EQ(k.r[4], 1u);
            }
        EXPECT_EQ(counters, r.counters);
    }
    for (uint32_t kind : {56u, 5u}) {
        SCOPED_TRACE("refill, kind " + std::to_string(kind));
        seq s(3, 10);
        s.f.put8(k0::MATCH_ID + 3, kind);
        // 0xFFFE is -2 as a signed halfword, so the refill has to replace the points with the
        // maximum rather than add to them.
        s.f.put16(ACTOR + act::POINTS, 0xFFFE);
        s.f.put16(ACTOR + act::POINTS_MAX, 90);
        s.f.put16(ACTOR + act::GAUGE_MAX, 30);
        s.f.put8(ACTOR + act::LIMITS, 0xC0);
        s.f.put8(ACTOR + act::BOUNDS_OFF, 1);
        s.f.put8(ACTOR + 286, 0x84);
        s.f.put8(ACTOR + act::ACTION, 99);
        EXPECT_EQ(s.step(), 1u);
        EXPECT_EQ(s.f.get16(ACTOR + act::POINTS), 90u);
        EXPECT_EQ(s.f.get16(ACTOR + act::GAUGE), 30u);
        EXPECT_EQ(s.f.get8(ACTOR + act::LIMITS), 0u);
        EXPECT_EQ(s.f.get8(ACTOR + act::BOUNDS_OFF), 0u);
        EXPECT_EQ(s.f.get8(ACTOR + act::CAMERA_MARK), 1u);
        EXPECT_EQ(s.f.get8(ACTOR + 286), 0x04u);
        // Only kind 56 is put into the pose; the other kind keeps action 99 and its motion.
        EXPECT_EQ(s.f.get8(ACTOR + act::ACTION), kind == 56 ? 3u : 99u);
        EXPECT_EQ(s.f.get8(ACTOR + act::MOTION), kind == 56 ? 2u : 0u);
    }
}

}  // namespace
