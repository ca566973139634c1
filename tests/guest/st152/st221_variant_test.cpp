// ST221.BIN, ST182.BIN's code at the same addresses: its entry and frame hook do what ST182.BIN's do, and
// the two files loaded in turn each activate their own table.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st152/st152.h"
#include "st152_rig.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t REC = 0x060C3000u;  // the system task's record

// The calls of a run as {address, R4, R5, R6, R7, PR}.
std::vector<std::vector<uint32_t>> trace(const guest_fixture &f) {
    std::vector<std::vector<uint32_t>> v;
    for (const call_rec &c : f.calls) v.push_back({c.addr, c.r[4], c.r[5], c.r[6], c.r[7], c.pr});
    return v;
}

// The entry and the hook under each table: the same calls with the same arguments, the same hooks and
// the same record writes.
TEST(St221Variant, EntryAndHookRunAsSt182s) {
    struct run {
        std::vector<std::vector<uint32_t>> entry, hook;
        uint32_t hooks[3];
        uint8_t done, end;
    };
    auto run_on = [](const sh2_module *m) {
        run out{};
        guest_fixture f{m};
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714, game::F_06061778})
            f.stub(a);
        f.stub(game::F_0606352A, [](sh2_ctx &c) { c.r[0] = 0; });  // no actor left
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100; });
        f.c.r[4] = 0x00258000;
        f.c.r[5] = 0x40;
        f.run(0x06098000);
        out.entry = trace(f);
        out.hooks[0] = f.get32(game::STAGE_FRAME_HOOK);
        out.hooks[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        out.hooks[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        f.calls.clear();
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(REC, REC + 64, 0);
        f.put8(k0::STORY_WAVES, 4);
        f.put8(k0::DIFFICULTY, 1);
        f.c.r[4] = REC;
        f.run(0x060994A8);
        out.hook = trace(f);
        out.done = f.get8(REC + 10);
        out.end = f.get8(k0::STORY_END);
        return out;
    };
    const run a = run_on(&st182_module), b = run_on(&st221_module);
    ASSERT_FALSE(a.entry.empty());
    EXPECT_EQ(b.entry, a.entry);
    EXPECT_EQ(b.hook, a.hook);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gt_hex(b.hooks[i]), gt_hex(a.hooks[i]));
    EXPECT_EQ(gt_hex(b.hooks[0]), "060994A8");
    EXPECT_EQ(b.done, 1u) << "the fourth wave clears";
    EXPECT_EQ(b.end, a.end);
}

// ST182.BIN and ST221.BIN loaded in turn at 0x06098000: each file's bytes activate its own descriptor only.
TEST(St221Variant, LoadedInTurnEachActivatesItsOwn) {
    stage_rig r(st152_module);
    sh2_module m182 = st182_module, m221 = st221_module;
    std::vector<uint8_t> img182(m182.size, 0), img221(m221.size, 0);
    img182[m182.size - 1] = 0x82;
    img221[m221.size - 1] = 0x21;
    stage_rig::hash_of(m182, img182);
    stage_rig::hash_of(m221, img221);
    ASSERT_NE(m182.hash, m221.hash);
    r.load({&m182, &m221});
    r.f.put_bytes(0x06098000u, img221);
    sh2_overlay_loaded("ST221.BIN", 0x06098000u, m221.size);
    EXPECT_TRUE(sh2_overlay_is_active(&m221));
    EXPECT_FALSE(sh2_overlay_is_active(&m182));
    r.f.put_bytes(0x06098000u, img182);
    sh2_overlay_loaded("ST182.BIN", 0x06098000u, m182.size);
    EXPECT_TRUE(sh2_overlay_is_active(&m182));
    EXPECT_FALSE(sh2_overlay_is_active(&m221));
}

}  // namespace
