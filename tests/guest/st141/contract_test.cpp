// The register contract of every entry of ST141.BIN's function table, its bindings and its descriptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "guest/st052/st052.h"
#include "guest/st071/st071.h"
#include "guest/st101/st101.h"
#include "guest/st141/module.h"
#include "guest/st141/st141.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_control.inc"
#include "contract_setup_event.inc"
#include "contract_setup_roamers.inc"
#include "contract_setup_twins.inc"

constexpr uint32_t ACTOR = 0x060C1000u, TASK = 0x060C1800u;

// A zeroed roamer on its floor, its parameter block beside it.
void roamer(guest_fixture &f) {
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put32(ACTOR + 208, ACTOR + 300);
    f.c.r[4] = ACTOR;
}
// The fifth kind's control routine past its start: the local word below its frame, R14 = the actor,
// R13 = the record, R11 = the camera, R12 = 1.
void control_inside(guest_fixture &f) {
    roamer(f);
    f.fill(TASK, TASK + 36, 0);
    f.put32(TASK + 8, ACTOR);
    f.c.r[15] -= 4;
    f.c.r[14] = ACTOR, f.c.r[13] = TASK, f.c.r[11] = game::CAMERA, f.c.r[12] = 1;
}

// The strike fighter's ground input check at its crouch-bit attacks, inside its frame and local word:
// R14 = the actor, R13 = 0, R11 = 1, the crouch bit held and 0x0001 newly pressed.
void ground_check_inside(guest_fixture &f) {
    roamer(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x20);
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[11] = 1;
    f.put16(ACTOR + act::HELD, 0x20);
    f.put16(ACTOR + act::PRESSED, 0x01);
}

// The strike fighter's leap past its resets: R14 = the actor, R0 = the motion mode's offset, R2 = 0,
// R3 = 26.
void leap_tail(guest_fixture &f) {
    roamer(f);
    f.c.r[14] = ACTOR, f.c.r[0] = act::MOTION, f.c.r[2] = 0, f.c.r[3] = 26;
}

// Mode 26 past its frame test, frame 3 or later (T set).
void leap_arc(guest_fixture &f) {
    roamer(f);
    f.c.t = 1;
}
// Mode 28 at its frames 9 and 13: R14 = the actor, R0 = its frame (12: no effect).
void strike_late(guest_fixture &f) {
    roamer(f);
    f.c.r[14] = ACTOR, f.c.r[0] = 12, f.c.r[4] = 12;
}

constexpr sh2_saves CT_SAVES_STRIKE_R14{14};  // the movement check's frame: R14 alone

// The dash fighter's movement check at its turn at facing 0: T set (the held bit 0x40 clear), the
// registers its head set, nothing chosen.
void dash_turn_0(guest_fixture &f) {
    roamer(f);
    f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[7] = 0, f.c.r[14] = 0;
    f.c.t = 1;
}
// The dash fighter's air chooser at its setter's call: the held word pushed, R3 = action 176's setter.
void dash_air_start(guest_fixture &f) {
    roamer(f);
    f.c.r[15] -= 4;
    f.c.r[3] = game::F_0606B0BC;
}
// Mode 29 inside the stream object's set-up: the power word below the frame, R13 = the fighter, R14 = a
// zeroed object, R3 = the facing.
void dash_stream_object(guest_fixture &f) {
    roamer(f);
    f.fill(TASK, TASK + 320, 0);
    f.c.r[15] -= 4;
    f.c.r[13] = ACTOR, f.c.r[14] = TASK, f.c.r[3] = 0;
}
// Mode 28 at its request's height (P on the stack, no room for the power object) and mode 29's body past
// its pushes (the counter at 0: nothing to spawn).
void dash_power_height(guest_fixture &f) {
    roamer(f);
    f.c.r[15] -= 4;
    f.c.r[13] = ACTOR, f.c.r[12] = 0, f.c.r[0] = 128, f.c.r[1] = 0x00400000u, f.c.r[4] = game::SPAWN_REQUEST;
    f.stub_ret(k0::F_06009478, 0);
}
void dash_stream_body(guest_fixture &f) {
    roamer(f);
    f.c.r[13] = ACTOR, f.c.r[0] = 180, f.c.r[2] = 256, f.c.r[3] = 0;
}
// A zeroed fighter on its floor with its control record.
void dash_task(guest_fixture &f) {
    roamer(f);
    f.fill(TASK, TASK + 128, 0);
    f.put32(TASK + 8, ACTOR);
    f.put16(ACTOR + 0, 4);
    f.c.r[4] = TASK;
}

const std::vector<sh2_contract> st141_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_control.inc"
#include "contract_rows_event.inc"
#include "contract_rows_roamers.inc"
#include "contract_rows_twins.inc"
#include "contract_rows_strike_dash.inc"
#include "contract_rows_strike.inc"
#include "contract_rows_dash.inc"
    // The set-ups.
    {.addr = 0x0609C184, .setup = roamer},
    {.addr = 0x0609D7C8, .setup = roamer},
    {.addr = 0x0609EA28, .setup = roamer},
    {.addr = 0x0609F148, .setup = roamer},
    {.addr = 0x060A0090, .setup = roamer},
    {.addr = 0x060A0864, .setup = roamer},
    // The recogniser updates.
    {.addr = 0x0609EA68,
     .shape = C_TAIL,
     .tail_to = game::F_0606CE6E,
     .setup = roamer,
     .allow = {game::F_0606CE6E}},
    {.addr = 0x0609F25E,
     .shape = C_TAIL,
     .tail_to = game::F_0606CE6E,
     .setup = roamer,
     .allow = {game::F_0606CE6E}},
    {.addr = 0x0609F9B0,
     .shape = C_TAIL,
     .tail_to = game::F_0606CE6E,
     .setup = roamer,
     .allow = {game::F_0606CE6E}},
    {.addr = 0x060A016A,
     .shape = C_TAIL,
     .tail_to = game::F_0606CE6E,
     .setup = roamer,
     .allow = {game::F_0606CE6E}},
    {.addr = 0x060A08A4,
     .shape = C_TAIL,
     .tail_to = game::F_0606CE6E,
     .setup = roamer,
     .allow = {game::F_0606CE6E}},
    // The empty routines.
    {.addr = 0x0609EC2C},
    {.addr = 0x0609F44C},
    {.addr = 0x0609FB74},
    {.addr = 0x060A033E},
    {.addr = 0x060A0A68},
    // The leaps: the second kind lands at once (height 0 on floor 0); the fourth waits out frame 0.
    {.addr = 0x0609F210,
     .shape = C_TAIL,
     .tail_to = game::F_0606AA00,
     .setup = roamer,
     .allow = {game::F_0606AA00}},
    {.addr = 0x060A0114, .setup = roamer},
    // The fifth kind's control state 1.
    {.addr = 0x060A0C7E, .shape = C_MID, .saves = st071::SAVES_0609F598, .pre = 8, .setup = control_inside},
    // Twin fighter B's special check's exit with nothing started.
    {.addr = 0x0609B884, .shape = C_MID, .saves = RM_SAVES_EXIT, .pre = 3},
};

TEST(St141Contract, EveryTableEntry) {
    contract_check(&st141_module, st141_rows.data(), st141_rows.size(), st141_func_count);
}

// Every binding of the program's modules.
TEST(St141Contract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    const std::vector<std::string> faults = binding_faults(lists);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

// The descriptor: the file's name, load address and size, the hash left to the wiring, the table in
// ascending order, and one registration for activation by content hash.
TEST(St141Contract, Descriptor) {
    EXPECT_STREQ(st141_module.name, "ST141.BIN");
    EXPECT_EQ(gt_hex(st141_module.addr), "06098000");
    EXPECT_EQ(st141_module.size, 41764u);
    EXPECT_EQ(gt_hex(st141::IMAGE_END), gt_hex(st141_module.addr + st141_module.size));
    EXPECT_EQ(st141_module.hash, 0u);
    EXPECT_EQ(st141_module.table, st141_funcs);
    for (int i = 1; i < st141_func_count; ++i) EXPECT_LT(st141_funcs[i - 1].addr, st141_funcs[i].addr);
    EXPECT_EQ(st141_funcs[st141_func_count].addr, 0u) << "ended by an all-zero row";
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st141_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
