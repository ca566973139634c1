// The form changes of fighter kinds A (motion mode 26) and D (motion mode 26): the rules written once
// for the stages that hold them (guest/common/stage_form_change.cpp), each kind's numbers, registers and
// return points as a record; kind A's is the one other stages hold too.
#include "guest/common/stage_form_change.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_form_kind KIND_D{9,
                                 10,
                                 11,
                                 1,
                                 33,
                                 34,
                                 false,
                                 0x3000u,
                                 0,
                                 38,
                                 64,
                                 0x060945D0u,
                                 0,
                                 0,
                                 71,
                                 2,
                                 false,
                                 4,
                                 0x0100,
                                 {0x0609E866u, 0x0609E872u, 0x0609E888u, 0x0609E890u, 0x0609E898u,
                                  0x0609E8C6u, 0x0609E8CCu, 0x0609E8D6u, 0x0609E8DCu},
                                 {0x0609E942u, 0x0609E948u, 0x0609E988u, 0x0609E990u, 0x0609E994u,
                                  0x0609E99Cu, 0x0609E9A2u, 0x0609E9A6u, 0x0609E9ACu, 0x0609E9ECu,
                                  0x0609E9F4u, 0x0609E9F8u, 0x0609EA00u, 0x0609EA06u},
                                 {0x0609EA1Eu, 0x0609EA30u, 0x0609EA3Cu, 0x0609EA44u, 0x0609EA50u,
                                  0x0609EA5Cu, 0x0609EA64u, 0x0609EABAu, 0x0609EAC2u}};

}  // namespace

// 0609C490: kind A's form change (motion mode 26) for actor R4. 0609C624: the delay slot of its second
// roll's random call (R0 the random number, the frame in place, the effect phase's registers set).
SH2_ENTRY void st183_0609C490(sh2_ctx *c) {
    stage_form_change(c, STAGE_FORM_72, 0, FORM_HEAD);
}
SH2_ENTRY void st183_0609C624(sh2_ctx *c) {
    stage_form_change(c, STAGE_FORM_72, 0, FORM_ROLL2);
}
// 0609E83C: kind D's flash move (motion mode 26) for actor R4.
SH2_ENTRY void st183_0609E83C(sh2_ctx *c) {
    stage_form_change(c, KIND_D, 0, FORM_HEAD);
}
