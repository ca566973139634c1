// Routines this overlay holds with ST031.BIN, 0x14EC or 0x4BC lower than there: set-ups, the command
// recognisers and the reaction step that hand over to GAME.BIN, and the end of the leap setters with the
// leap's motion mode. None reaches an address of its own image.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AD74, st031_0609C260)
SH2_SAME(0x0609B03E, st031_0609C52A)
SH2_SAME(0x0609B138, st031_0609C624)
SH2_SAME(0x0609B1A0, st031_0609C68C)
SH2_SAME(0x0609B508, st031_0609B9C4)
SH2_SAME(0x0609B5AE, st031_0609BA6A)
