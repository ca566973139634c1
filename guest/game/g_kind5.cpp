// GAME.BIN's fifth character kind (the flier): its hover and homing flight, its control routines and its
// control task, and the sixth kind's parameter block and action setters; shared bodies in guest/common,
// run under GAME.BIN's map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// The fifth kind's motion routines of modes 26 and 27.
SH2_BIND(game_060899DE, eng_0608AAD6, &game_reloc, eng::F_0608AAD6)
SH2_BIND(game_060899E0, eng_0608AAD6, &game_reloc, eng::F_0608AAD8)
SH2_BIND(game_06089AAE, eng_0608ABA6, &game_reloc, eng::F_0608ABA6)

// The fifth kind's recognisers, checks, dispatchers and per-frame routine; its check of bit 0 is the
// first kind's movement check.
SH2_SAME(0x06089D6A, game_06080236)
SH2_BIND(game_06089D50, eng_0608AE48, &game_reloc, eng::F_0608AE48)
SH2_BIND(game_06089EE6, eng_0608AFDE, &game_reloc, eng::F_0608AFDE)
SH2_BIND(game_0608A0D2, eng_0608B1CA, &game_reloc, eng::F_0608B1CA)
SH2_BIND(game_0608A060, eng_0608B158, &game_reloc, eng::F_0608B158)
SH2_BIND(game_0608A0FA, eng_0608B1F2, &game_reloc, eng::F_0608B1F2)
SH2_BIND(game_0608A0FE, eng_0608B1F6, &game_reloc, eng::F_0608B1F6)
SH2_BIND(game_0608A170, eng_0608B268, &game_reloc, eng::F_0608B268)
SH2_BIND(game_0608A176, eng_0608B268, &game_reloc, eng::F_0608B26E)
SH2_BIND(game_0608A1B6, eng_0608B2AE, &game_reloc, eng::F_0608B2AE)

// The fifth kind's control task: the front routine, the fighting decision, the approach and the partner
// decision, each with its push chain.
SH2_BIND(game_0608A24C, eng_0608B344, &game_reloc, eng::F_0608B344)
SH2_BIND(game_0608A250, eng_0608B344, &game_reloc, eng::F_0608B348)
SH2_BIND(game_0608A254, eng_0608B344, &game_reloc, eng::F_0608B34C)
SH2_BIND(game_0608A256, eng_0608B344, &game_reloc, eng::F_0608B34E)
SH2_BIND(game_0608A258, eng_0608B344, &game_reloc, eng::F_0608B350)
SH2_BIND(game_0608A25A, eng_0608B344, &game_reloc, eng::F_0608B352)
SH2_BIND(game_0608A434, eng_0608B52C, &game_reloc, eng::F_0608B52C)
SH2_BIND(game_0608A436, eng_0608B52C, &game_reloc, eng::F_0608B52E)
SH2_BIND(game_0608A438, eng_0608B52C, &game_reloc, eng::F_0608B530)
SH2_BIND(game_0608A43A, eng_0608B52C, &game_reloc, eng::F_0608B532)
SH2_BIND(game_0608A43C, eng_0608B52C, &game_reloc, eng::F_0608B534)
SH2_BIND(game_0608A43E, eng_0608B52C, &game_reloc, eng::F_0608B536)
SH2_BIND(game_0608A440, eng_0608B52C, &game_reloc, eng::F_0608B538)
SH2_BIND(game_0608A442, eng_0608B52C, &game_reloc, eng::F_0608B53A)
SH2_BIND(game_0608A6FC, eng_0608B7F4, &game_reloc, eng::F_0608B7F4)
SH2_BIND(game_0608A6FE, eng_0608B7F4, &game_reloc, eng::F_0608B7F6)
SH2_BIND(game_0608A700, eng_0608B7F4, &game_reloc, eng::F_0608B7F8)
SH2_BIND(game_0608A702, eng_0608B7F4, &game_reloc, eng::F_0608B7FA)
SH2_BIND(game_0608A704, eng_0608B7F4, &game_reloc, eng::F_0608B7FC)
SH2_BIND(game_0608A706, eng_0608B7F4, &game_reloc, eng::F_0608B7FE)
SH2_BIND(game_0608A708, eng_0608B7F4, &game_reloc, eng::F_0608B800)
SH2_BIND(game_0608A846, eng_0608B93E, &game_reloc, eng::F_0608B93E)
SH2_BIND(game_0608A848, eng_0608B93E, &game_reloc, eng::F_0608B940)
SH2_BIND(game_0608A84A, eng_0608B93E, &game_reloc, eng::F_0608B942)
SH2_BIND(game_0608A84C, eng_0608B93E, &game_reloc, eng::F_0608B944)
SH2_BIND(game_0608A850, eng_0608B93E, &game_reloc, eng::F_0608B948)
SH2_BIND(game_0608A852, eng_0608B93E, &game_reloc, eng::F_0608B94A)

// The sixth kind's parameter block and action setters.
SH2_BIND(game_0608A8E4, eng_0608B9DC, &game_reloc, eng::F_0608B9DC)
SH2_BIND(game_0608A8F2, eng_0608B9EA, &game_reloc, eng::F_0608B9EA)
SH2_BIND(game_0608A924, eng_0608BA1C, &game_reloc, eng::F_0608BA1C)
SH2_BIND(game_0608A95E, eng_0608BA56, &game_reloc, eng::F_0608BA56)
SH2_BIND(game_0608A992, eng_0608BA8A, &game_reloc, eng::F_0608BA8A)
SH2_BIND(game_0608A9BA, eng_0608BAB2, &game_reloc, eng::F_0608BAB2)
SH2_BIND(game_0608AA30, eng_0608BB28, &game_reloc, eng::F_0608BB28)
SH2_BIND(game_0608AA72, eng_0608BB6A, &game_reloc, eng::F_0608BB6A)
SH2_BIND(game_0608AAB6, eng_0608BBAE, &game_reloc, eng::F_0608BBAE)
SH2_BIND(game_0608AAFA, eng_0608BBF2, &game_reloc, eng::F_0608BBF2)
SH2_BIND(game_0608AB1C, eng_0608BC14, &game_reloc, eng::F_0608BC14)
SH2_BIND(game_0608AB3E, eng_0608BC36, &game_reloc, eng::F_0608BC36)
SH2_BIND(game_0608ABB8, eng_0608BCB0, &game_reloc, eng::F_0608BCB0)
SH2_BIND(game_0608ABF6, eng_0608BCEE, &game_reloc, eng::F_0608BCEE)
SH2_BIND(game_0608AC22, eng_0608BD1A, &game_reloc, eng::F_0608BD1A)
SH2_BIND(game_0608AC54, eng_0608BD4C, &game_reloc, eng::F_0608BD4C)
SH2_BIND(game_0608AC86, eng_0608BD7E, &game_reloc, eng::F_0608BD7E)
SH2_BIND(game_0608ACCA, eng_0608BDC2, &game_reloc, eng::F_0608BDC2)
SH2_BIND(game_0608AD44, eng_0608BE3C, &game_reloc, eng::F_0608BE3C)
SH2_BIND(game_0608AD7C, eng_0608BE74, &game_reloc, eng::F_0608BE74)
SH2_BIND(game_0608ADB4, eng_0608BEAC, &game_reloc, eng::F_0608BEAC)
SH2_BIND(game_0608ADF2, eng_0608BEEA, &game_reloc, eng::F_0608BEEA)
SH2_BIND(game_0608AE32, eng_0608BF2A, &game_reloc, eng::F_0608BF2A)
SH2_BIND(game_0608AE94, eng_0608BF8C, &game_reloc, eng::F_0608BF8C)
SH2_BIND(game_0608AECE, eng_0608BFC6, &game_reloc, eng::F_0608BFC6)
SH2_BIND(game_0608AF08, eng_0608C000, &game_reloc, eng::F_0608C000)
