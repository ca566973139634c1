// TVS.BIN's descriptor and its address map: VS.BIN's addresses that the shared bodies name go where
// TVS.BIN holds them (the code below the match flow unchanged, the loaders and the engine 0x3D8
// higher, the variables 0x3D8 and, from the display-effect pointer on, 0x3F8 higher), and every
// binding of every module lands and covers its bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"

namespace {

TEST(TvsModule, Descriptor) {
    EXPECT_STREQ(tvs_module.name, "TVS.BIN");
    EXPECT_EQ(gt_hex(tvs_module.addr), gt_hex(0x06060000));
    EXPECT_EQ(tvs_module.size, 520484u);
    EXPECT_EQ(tvs_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(tvs_module.table, tvs_funcs);
    bool listed = false;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed |= *m == &tvs_module;
    EXPECT_TRUE(listed) << "registered for activation by content hash";
}

TEST(TvsMap, TakesVsAddressesToTvs) {
    // Pairs stated apart from the map: a VS.BIN routine or variable and TVS.BIN's copy of it.
    struct {
        const char *what;
        uint32_t vs, tvs;
        bool image;
    } rows[] = {
        {"the fight reset", 0x06061A30, 0x06061A30, true},
        {"the match task", 0x06061AAC, 0x06061AAC, true},
        {"the last address below the match flow", 0x06062526, 0x06062526, true},
        {"the immediate character loader", 0x0606367C, 0x06063A54, true},
        {"the streaming finish", 0x06063B9E, 0x06063F76, true},
        {"the random bound", 0x06063E28, 0x06064200, true},
        {"the second display ramp", 0x06063F04, 0x060642DC, true},
        {"the shift routine", 0x060D1F88, 0x060D2360, true},
        {"the 16.16 division", 0x060D213C, 0x060D2514, true},
        {"the object handler's pointer", 0x060E01C0, 0x060E0598, false},
        {"the spawn request", vs::ACTOR_SPAWN, 0x060E05A0, false},
        {"the match routine", vs::FLOW_HOOK, tvs::MATCH_ROUTINE, false},
        {"the cast slots", vs::CAST_SLOTS, 0x060E05BC, false},
        {"the display-effect pointer", vs::DISPLAY_EFFECT, tvs::DISPLAY_EFFECT, false},
        {"the message queue", vs::MESSAGE_QUEUE, 0x060E0632, false},
        {"the box counts", vs::BOX_COUNTS, 0x060E064C, false},
        {"the camera record", vs::CAMERA, 0x060E2150, false},
        {"the shake record", vs::SHAKE, 0x060E2304, false},
        {"the effect request", vs::SPAWN_REQUEST, 0x060E2324, false},
        {"the bolt record", vs::LINE_REQUEST, 0x060E235C, false},
        {"a kernel address passes", 0x0601DE48, 0x0601DE48, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(gt_hex(r.image ? img(&tvs_reloc, r.vs) : bss(&tvs_reloc, r.vs)), gt_hex(r.tvs));
    }
}

TEST(TvsMap, EveryBindingLands) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    for (const std::string &f : binding_faults(lists)) ADD_FAILURE() << f;
}

}  // namespace
