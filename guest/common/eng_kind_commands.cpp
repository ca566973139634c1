// The spell-casting kind's command recognisers: once per frame for each actor of the kind, the five
// standard recognisers, then the kind's own seven slots, each stepped against its command table.
#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

struct command_slot {
    uint32_t table;  // canonical address of the slot's command table
    uint8_t slot;
    uint32_t ret;  // canonical return address of its call
};
const command_slot KIND_SLOTS[] = {
    {vs::KIND3_COMMANDS_8, 8, 0x06091086u},   {vs::COMMANDS_8, 10, 0x0609108Eu},
    {vs::KIND3_COMMANDS_11, 11, 0x06091096u}, {vs::COMMANDS_12, 14, 0x0609109Eu},
    {vs::COMMANDS_13, 15, 0x060910A6u},       {vs::KIND4_COMMANDS_8, 16, 0x060910AEu},
    {vs::KIND4_COMMANDS_9, 17, 0x060910B6u},
};

}  // namespace

// 06091070 (canonical): actor R4. A push chain: 06091070 pushes R14, 06091072 R13, 06091074 PR. R14 =
// the actor, R13 = the recogniser's address; R0 is what the last step left.
SH2_BODY(eng_06091070, vs::F_06091070, vs::F_06091072, vs::F_06091074)
void eng_06091070(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, vs::SAVES_06091070, entry == vs::F_06091074 ? 2 : entry == vs::F_06091072 ? 1 : 0);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x0609107Cu));
    c->r[13] = img(m, vs::F_06069058);
    for (const command_slot &s : KIND_SLOTS) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, s.table);
        c->r[6] = s.slot;
        GCALL(c, c->r[13], img(m, s.ret));
    }
    pop_saves(c, vs::SAVES_06091070);
    RTS(c);
}
