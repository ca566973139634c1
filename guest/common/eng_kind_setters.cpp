// Parameter blocks and action setters of the character kinds. The block setter of a kind points actor
// R4 at the kind's constant parameter block and sets the scale. An action setter puts actor R4 into one
// of the kind's moves: optionally it first carries the forward speed or spends points (a refused spend
// changes nothing), then resets the action fields, clears the speeds unless the move keeps them, writes
// the action +86, the motion mode +263 (the floor snap +128 = +120 next, where the move has it) and the
// posture +272, then the move's own starting values in order. R0 is the offset of the last field written.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// 06085134 and the other kinds' block setters: a leaf, R0 = 164 from the scale store.
void param_block(sh2_ctx *c, const sh2_reloc *m, uint32_t block) {
    // The block address goes through img like the routine addresses in this file, so the pointer
    // stored in the actor follows the module to where it is loaded.
    c->r[3] = img(m, block);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    // The offset is put in R0 for the indexed store below and stays there as the value the caller
    // gets back, so R0 must not be reused after the store.
    c->r[0] = 164;
    c->r[2] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// Chooses the step kind_action runs before the action reset. It also decides how far the return
// addresses lie from the entry and, for F_DROP, which save list frames the routine.
enum first : uint8_t {
    F_NONE,
    F_CARRY,  // the forward speed carried into +212 before the reset
    F_SPEND,  // points spent first; a refused spend returns its low byte and changes nothing
    F_DROP,   // the carried speed +212 dropped (0) before the reset; R13 holds the zero
};
// One store into the actor, carried out by put. Widths 1 and 2 write a byte and a word, and 0 and
// 4 both write a longword; 0 only changes where the value comes from. Since offset 0 ends a list,
// a row cannot write the actor's first field.
struct field {
    uint16_t off;   // 0 ends the list
    uint8_t width;  // 0: the longword at offset `value` of the actor's parameter block
    uint32_t value;
};
// One row describes one setter completely, and kind_action interprets it. The rows are filled by
// position, so a new member belongs at the end with a default; inserted earlier, it would shift
// the values of the rows below it.
struct kind_setter {
    // The simulated return addresses are counted from this value, so it must be the setter's own
    // entry and not just a unique label.
    uint32_t entry;  // canonical entry
    first pre;
    uint16_t cost;  // points, for F_SPEND
    // When set, the call that clears the speeds is skipped. The rows that set it also have an
    // empty list, so such a move begins with whatever motion the actor already had.
    bool keep;      // the speeds stay untouched
    uint8_t action, mode, posture;
    bool floor;                // height +128 = floor +120 before the posture byte
    // Unused places are zero-filled, so their offset 0 stops the loop; a list using six entries
    // would end by the array bound instead. The order matters to callers, because the last offset
    // written is what remains in R0.
    field w[6];                // written after the posture byte, in order
    // Written as a longword. Because 0 means none, a zero cannot be written early and has to go
    // into the list instead.
    uint32_t early = 0;        // the value of +early_off written before the posture byte (0: none)
    // Checked before the sound, and no row asks for both.
    bool facing = false;       // ends in the facing from the held pad (a tail jump)
    uint16_t sound = 0;        // ends in the request of this sound effect (a tail jump)
    uint16_t early_off = 156;  // where the early value goes
    // Used only by F_SPEND rows. With 10 the spend returns to entry + 10 and the reset to entry +
    // 20; with 12 they return to entry + 12 and entry + 24.
    uint8_t spend_gap = 10;    // bytes from the entry to the spend's return, and from there to the reset's
};

// Negative values are written out in two's complement: 0xFFFC0000 is -4 units and 0xFFFFC000 is
// -0.25. Small positive ones are plain fractions, so 0x4000 is 0.25 and 0x3800 is 0.21875.
constexpr uint32_t L = 0x10000u;  // one unit in 16.16

// +136 starts at 4 units. The zero for +212 comes last, so a speed carried there by an earlier
// move does not survive into this one, and R0 ends as 212.
const kind_setter K_06085142{
    vs::F_06085142, F_NONE, 0, false, 23, 19, 0, false, {{136, 4, 4 * L}, {212, 4, 0}}};
// Starts with -4 units in +136, -3 in +140 and 0.25 in +152. +212 is not in the list, so this row
// itself leaves the carried speed alone.
const kind_setter K_06085174{vs::F_06085174,
                             F_NONE,
                             0,
                             false,
                             24,
                             21,
                             0,
                             false,
                             {{136, 4, 0xFFFC0000u}, {140, 4, 0xFFFD0000u}, {152, 4, 0x4000}}};
// With the floor flag the actor's height is set equal to its floor before the posture is written,
// so the move starts exactly on the floor even if the actor was above it.
const kind_setter K_060851AE{vs::F_060851AE, F_NONE, 0, false, 184, 40, 0, true, {{212, 4, 0}}};
const kind_setter K_060851E2{vs::F_060851E2, F_NONE, 0, false, 185, 2, 0, true, {{212, 4, 0}}};
// An empty list: the posture byte is the last write, so the setter returns with R0 = 272.
const kind_setter K_06085216{vs::F_06085216, F_NONE, 0, false, 54, 39, 0, false, {}};
const kind_setter K_0608523E{vs::F_0608523E, F_NONE, 0, false, 164, 2, 0, false, {}};
// The forward speed is saved into +212 first, because the clearing of the speeds comes later in
// the sequence. Then +140 starts at -6 units and +152 at 0.25.
const kind_setter K_06085290{
    vs::F_06085290, F_CARRY, 0, false, 216, 26, 0, false, {{140, 4, 0xFFFA0000u}, {152, 4, 0x4000}}};
// The same mode as the row above with a larger start: -10 units in +140 against -6, and 0.21875 in
// +152 against 0.25.
const kind_setter K_060852CA{
    vs::F_060852CA, F_CARRY, 0, false, 217, 26, 0, false, {{140, 4, 0xFFF60000u}, {152, 4, 0x3800}}};
const kind_setter K_06085304{vs::F_06085304, F_CARRY, 0, false, 220, 2, 0, false, {}};
const kind_setter K_06085332{
    vs::F_06085332, F_NONE, 0, false, 218, 27, 0, false, {{136, 4, 5 * L}, {212, 4, 0}}};
// Differs from the row before it only in the action number, 219 against 218; the mode and the
// starting values are the same.
const kind_setter K_06085364{
    vs::F_06085364, F_NONE, 0, false, 219, 27, 0, false, {{136, 4, 5 * L}, {212, 4, 0}}};
const kind_setter K_06085396{
    vs::F_06085396, F_NONE, 0, false, 222, 29, 0, false, {{136, 4, 3 * L}, {140, 4, 6 * L}, {212, 4, 0}}};
const kind_setter K_06085404{
    vs::F_06085404, F_NONE, 0, false, 223, 30, 0, false, {{136, 4, 8 * L}, {140, 4, 8 * L}, {212, 4, 0}}};
// The speeds are kept and nothing is written after the posture, so only the reset and the action,
// mode and posture bytes separate this move from the one before it.
const kind_setter K_0608543A{vs::F_0608543A, F_NONE, 0, true, 225, 5, 0, false, {}};
// Costs 32 points. The default gap applies, so the spend returns to entry + 10, the reset to entry
// + 20 and the speed clear to entry + 26.
const kind_setter K_0608545C{vs::F_0608545C, F_SPEND, 0x20, false, 226, 33, 0, false, {}};

// The fourth kind.
const kind_setter K_06086F16{
    vs::F_06086F16, F_NONE, 0, false, 23, 19, 0, false, {{136, 4, 5 * L}, {212, 4, 0}}};
// -5 units in +136 and no write to +212, unlike the row above, which clears it.
const kind_setter K_06086F48{vs::F_06086F48, F_NONE, 0, false, 24, 27, 0, false, {{136, 4, 0xFFFB0000u}}};
const kind_setter K_06086F76{vs::F_06086F76, F_NONE, 0, false, 54, 26, 0, false, {}};
const kind_setter K_06086F9E{vs::F_06086F9E, F_NONE, 0, false, 184, 2, 0, true, {{212, 4, 0}}};
// This row and the next two carry the speed, write no starting values and end in the facing jump;
// they differ in action and mode only.
const kind_setter K_06086FD2{vs::F_06086FD2, F_CARRY, 0, false, 163, 28, 0, false, {}, 0, true};
const kind_setter K_06087004{vs::F_06087004, F_CARRY, 0, false, 160, 29, 0, false, {}, 0, true};
const kind_setter K_06087064{vs::F_06087064, F_CARRY, 0, false, 161, 30, 0, false, {}, 0, true};
// Posture 1 instead of the usual 0. It does not carry the speed but zeroes +212 before the facing
// jump.
const kind_setter K_06087096{vs::F_06087096, F_NONE, 0, false, 169, 31, 1, false, {{212, 4, 0}}, 0, true};
const kind_setter K_060870C8{vs::F_060870C8, F_NONE, 0, true, 178, 32, 0, false, {}};
const kind_setter K_060870EA{vs::F_060870EA, F_NONE, 0, false, 164, 2, 0, false, {}};
// Four starting values: 4 units in +136, -5 in +140, -0.25 in +148 and 0.25 in +152. The carried
// speed in +212 stays as the first call left it.
const kind_setter K_06087112{
    vs::F_06087112,
    F_CARRY,
    0,
    false,
    216,
    33,
    0,
    false,
    {{136, 4, 4 * L}, {140, 4, 0xFFFB0000u}, {148, 4, 0xFFFFC000u}, {152, 4, 0x4000}}};
// The stronger companion of the row above: 8 and -8 units in +136 and +140, the same -0.25 in
// +148, and 0.21875 in +152.
const kind_setter K_06087158{
    vs::F_06087158,
    F_CARRY,
    0,
    false,
    217,
    33,
    0,
    false,
    {{136, 4, 8 * L}, {140, 4, 0xFFF80000u}, {148, 4, 0xFFFFC000u}, {152, 4, 0x3800}}};
const kind_setter K_060871D4{vs::F_060871D4, F_NONE, 0, false, 218, 2, 0, false, {}};
// F_DROP zeroes +212 before the reset, so the list has no entry for it. The word at +180 is
// cleared first, then come 4 units in +136, -4 in +140 and 0.125 in +152.
const kind_setter K_060871FC{vs::F_060871FC,
                             F_DROP,
                             0,
                             false,
                             227,
                             34,
                             0,
                             false,
                             {{180, 2, 0}, {136, 4, 4 * L}, {140, 4, 0xFFFC0000u}, {152, 4, 0x2000}}};
// Shares action 227 and mode 34 with the row above, so the two moves can be told apart only by
// their starting values: here 2 units, -8 units and 0.1875.
const kind_setter K_06087244{vs::F_06087244,
                             F_DROP,
                             0,
                             false,
                             227,
                             34,
                             0,
                             false,
                             {{180, 2, 0}, {136, 4, 2 * L}, {140, 4, 0xFFF80000u}, {152, 4, 0x3000}}};
// The early value 0x800000 goes to the default offset +156, between the mode and the posture byte.
// Nothing is written there if the 256 points are refused.
const kind_setter K_0608728C{vs::F_0608728C, F_SPEND, 256, false, 220, 36, 0, false, {{212, 4, 0}}, 0x800000};
const kind_setter K_060872CC{vs::F_060872CC, F_SPEND, 32, false, 219, 37, 0, false, {{212, 4, 0}}};
// This row and the next share action 221 and the early value 0x600000; the cost (64 or 128) and
// the mode (38 or 39) distinguish them.
const kind_setter K_06087338{vs::F_06087338, F_SPEND, 64, false, 221, 38, 0, false, {{212, 4, 0}}, 0x600000};
const kind_setter K_06087378{vs::F_06087378, F_SPEND, 128, false, 221, 39, 0, false, {{212, 4, 0}}, 0x600000};
// Action 222 is shared with the next row. The mode tells them apart, 40 for 192 points and 41 for
// 96.
const kind_setter K_060873B8{vs::F_060873B8, F_SPEND, 192, false, 222, 40, 0, false, {{212, 4, 0}}};
const kind_setter K_060873F2{vs::F_060873F2, F_SPEND, 96, false, 222, 41, 0, false, {{212, 4, 0}}};

// The fifth kind.
const kind_setter K_0608A9BE{
    vs::F_0608A9BE, F_NONE, 0, false, 23, 19, 0, false, {{136, 4, 4 * L}, {212, 4, 0}}};
const kind_setter K_0608A9F0{vs::F_0608A9F0,
                             F_NONE,
                             0,
                             false,
                             24,
                             21,
                             0,
                             false,
                             {{136, 4, 0xFFFC0000u}, {140, 4, 0xFFFD0000u}, {152, 4, 0x4000}}};
const kind_setter K_0608AA2A{vs::F_0608AA2A, F_NONE, 0, false, 184, 2, 0, true, {{212, 4, 0}}};
// +156 gets the plain number 64 through the list, so after the posture byte and not as an early
// value. The trailing 117 is the sound requested by the closing jump.
const kind_setter K_0608AA5E{vs::F_0608AA5E, F_NONE,         0, false, 216, 26, 0,
                             false,          {{156, 4, 64}}, 0, false, 117};

// The spell-casting kind (its paid setters call the spend routine through R3, hence the wider gap).
const kind_setter K_0608E92A{
    vs::F_0608E92A, F_NONE, 0, false, 23, 19, 0, false, {{136, 4, 4 * L}, {212, 4, 0}}};
const kind_setter K_0608E95C{vs::F_0608E95C,
                             F_NONE,
                             0,
                             false,
                             24,
                             21,
                             0,
                             false,
                             {{136, 4, 0xFFFC0000u}, {140, 4, 0xFFFD0000u}, {152, 4, 0x4000}}};
const kind_setter K_0608E996{vs::F_0608E996, F_NONE, 0, false, 184, 2, 0, true, {{212, 4, 0}}};
const kind_setter K_0608E9CA{vs::F_0608E9CA, F_NONE, 0, false, 54, 45, 0, false, {}};
// The width 2 entry clears just the word at +180; a longword store there would also overwrite the
// word at +182.
const kind_setter K_0608E9F2{vs::F_0608E9F2, F_CARRY, 0, false, 160, 26, 0, false, {{180, 2, 0}}, 0, true};
const kind_setter K_0608EA28{vs::F_0608EA28, F_CARRY, 0, false, 161, 27, 0, false, {{180, 2, 0}}, 0, true};
// Width 0 in the last entry: the 20 is an offset, not a value. put reads the longword at +20 of
// the actor's parameter block and stores it in +152, so the actor's block pointer must be set
// before this move can start.
const kind_setter K_0608EA90{vs::F_0608EA90,
                             F_NONE,
                             0,
                             false,
                             176,
                             28,
                             0,
                             false,
                             {{136, 4, 0xFFFE0000u}, {140, 4, 0xFFFE0000u}, {152, 0, 20}}};
// Keeps the speeds, so the motion set up by the move before it continues under the new action and
// mode.
const kind_setter K_0608EACC{vs::F_0608EACC, F_NONE, 0, true, 177, 29, 0, false, {}};
const kind_setter K_0608EAEE{
    vs::F_0608EAEE,
    F_CARRY,
    0,
    false,
    216,
    30,
    0,
    false,
    {{136, 4, 5 * L}, {140, 4, 0xFFFB0000u}, {148, 4, 0xFFFFC000u}, {152, 4, 0x4000}}};
const kind_setter K_0608EB34{
    vs::F_0608EB34,
    F_CARRY,
    0,
    false,
    217,
    30,
    0,
    false,
    {{136, 4, 8 * L}, {140, 4, 0xFFF80000u}, {148, 4, 0xFFFFC000u}, {152, 4, 0x3800}}};
const kind_setter K_0608EB7A{vs::F_0608EB7A, F_NONE, 0, false, 218, 2, 0, false, {{212, 4, 0}}};
// +212 is cleared before +180 here, so R0 ends as 180. The next row differs only in its action,
// 225 instead of 224.
const kind_setter K_0608EC28{vs::F_0608EC28, F_NONE, 0, false, 224, 33, 0, false, {{212, 4, 0}, {180, 2, 0}}};
const kind_setter K_0608EC58{vs::F_0608EC58, F_NONE, 0, false, 225, 33, 0, false, {{212, 4, 0}, {180, 2, 0}}};
// The members after the empty list repeat their defaults only to reach the last one, the gap of
// 12.
const kind_setter K_0608EC88{vs::F_0608EC88, F_SPEND, 32, false, 222, 35, 0, false, {}, 0, false, 0, 156, 12};
// Costs 64 points and requests sound 129 at the end. A refused spend leaves before that jump, so
// no sound is requested then.
const kind_setter K_0608ED72{vs::F_0608ED72, F_SPEND,       64, false, 223, 39,  0,
                             false,          {{212, 4, 0}}, 0,  false, 129, 156, 12};

// The sixth kind.
const kind_setter K_0608B9EA{
    vs::F_0608B9EA, F_NONE, 0, false, 23, 19, 0, false, {{136, 4, 6 * L}, {212, 4, 0}}};
const kind_setter K_0608BA1C{vs::F_0608BA1C,
                             F_NONE,
                             0,
                             false,
                             24,
                             21,
                             0,
                             false,
                             {{136, 4, 0xFFFC0000u}, {140, 4, 0xFFFD0000u}, {152, 4, 0x3000}}};
const kind_setter K_0608BA56{vs::F_0608BA56, F_NONE, 0, false, 184, 2, 0, true, {{212, 4, 0}}};
const kind_setter K_0608BA8A{vs::F_0608BA8A, F_NONE, 0, false, 54, 26, 0, false, {}};
// Writes explicit zeros to +136 and +148 as well as -5 units to +140 and 0.25 to +152, so the
// start of the move does not depend on which fields the speed clear covers.
const kind_setter K_0608BAB2{vs::F_0608BAB2,
                             F_CARRY,
                             0,
                             false,
                             160,
                             27,
                             0,
                             false,
                             {{136, 4, 0}, {140, 4, 0xFFFB0000u}, {148, 4, 0}, {152, 4, 0x4000}}};
// 8 units in +136, -2 in +140 and 0x1400, which is 0.078125, in +152. +212 is zeroed last, then
// the facing jump follows.
const kind_setter K_0608BB28{vs::F_0608BB28,
                             F_NONE,
                             0,
                             false,
                             161,
                             28,
                             0,
                             false,
                             {{136, 4, 8 * L}, {140, 4, 0xFFFE0000u}, {152, 4, 0x1400}, {212, 4, 0}},
                             0,
                             true};
// The word at +180 starts at 4 here and at 0 in the next row, which has the same mode and posture
// but action 169 and 8 units in +136 instead of 6. Both use 0xFFFFD000, -0.1875, in +148.
const kind_setter K_0608BB6A{vs::F_0608BB6A,
                             F_CARRY,
                             0,
                             false,
                             171,
                             25,
                             1,
                             false,
                             {{180, 2, 4}, {136, 4, 6 * L}, {148, 4, 0xFFFFD000u}},
                             0,
                             true};
const kind_setter K_0608BBAE{vs::F_0608BBAE,
                             F_CARRY,
                             0,
                             false,
                             169,
                             25,
                             1,
                             false,
                             {{180, 2, 0}, {136, 4, 8 * L}, {148, 4, 0xFFFFD000u}},
                             0,
                             true};
// This row and the next keep the speeds and write no starting values; only the action and mode
// differ.
const kind_setter K_0608BBF2{vs::F_0608BBF2, F_NONE, 0, true, 176, 29, 0, false, {}};
const kind_setter K_0608BC14{vs::F_0608BC14, F_NONE, 0, true, 178, 30, 0, false, {}};
// Unlike the rows for actions 216 and 217 of the fourth kind, this one does not carry the speed;
// it zeroes +212 at the end.
const kind_setter K_0608BC36{vs::F_0608BC36,
                             F_NONE,
                             0,
                             false,
                             216,
                             27,
                             0,
                             false,
                             {{136, 4, 4 * L}, {140, 4, 0xFFFB0000u}, {152, 4, 0x4000}, {212, 4, 0}}};
const kind_setter K_0608BCB0{vs::F_0608BCB0,
                             F_NONE,
                             0,
                             false,
                             217,
                             27,
                             0,
                             false,
                             {{136, 4, 4 * L}, {140, 4, 0xFFF80000u}, {152, 4, 0x3800}, {212, 4, 0}}};
const kind_setter K_0608BCEE{vs::F_0608BCEE, F_NONE, 0, false, 218, 31, 0, false, {{212, 4, 0}}};
const kind_setter K_0608BD1A{
    vs::F_0608BD1A, F_NONE, 0, false, 219, 32, 0, false, {{136, 4, 6 * L}, {212, 4, 0}}};
// The early value is redirected: early_off is 136, so 6 units go into +136 before the posture byte
// instead of into +156. The list then only clears +212.
const kind_setter K_0608BD4C{vs::F_0608BD4C, F_NONE,        0,     false, 220, 33, 0,
                             false,          {{212, 4, 0}}, 6 * L, false, 0,   136};
// The first entry is a single byte, 3 into +278, with the four longwords after it: 6 units, -5
// units, 0.1875 and the zero of +212. Five of the six places are used.
const kind_setter K_0608BD7E{
    vs::F_0608BD7E,
    F_NONE,
    0,
    false,
    222,
    5,
    0,
    false,
    {{278, 1, 3}, {136, 4, 6 * L}, {140, 4, 0xFFFB0000u}, {152, 4, 0x3000}, {212, 4, 0}}};
// The same mode and +278 byte as the row above, with 4 units in +136, -10 in +140 and 0.25 in
// +152.
const kind_setter K_0608BDC2{
    vs::F_0608BDC2,
    F_NONE,
    0,
    false,
    223,
    5,
    0,
    false,
    {{278, 1, 3}, {136, 4, 4 * L}, {140, 4, 0xFFF60000u}, {152, 4, 0x4000}, {212, 4, 0}}};
const kind_setter K_0608BE3C{
    vs::F_0608BE3C, F_NONE, 0, false, 224, 34, 0, false, {{136, 4, 4 * L}, {140, 4, 6 * L}, {212, 4, 0}}};
const kind_setter K_0608BE74{
    vs::F_0608BE74, F_NONE, 0, false, 225, 35, 0, false, {{136, 4, 2 * L}, {140, 4, 10 * L}, {212, 4, 0}}};
// The final 136 is the sound number, not the field offset +136 that opens the list. The next row
// shares the action, mode and sound and starts with 10 and 4 units in place of 6 and 6.
const kind_setter K_0608BEAC{vs::F_0608BEAC,
                             F_NONE,
                             0,
                             false,
                             226,
                             36,
                             0,
                             false,
                             {{136, 4, 6 * L}, {140, 4, 6 * L}, {180, 2, 0}, {212, 4, 0}},
                             0,
                             false,
                             136};
const kind_setter K_0608BEEA{vs::F_0608BEEA,
                             F_NONE,
                             0,
                             false,
                             226,
                             36,
                             0,
                             false,
                             {{136, 4, 10 * L}, {140, 4, 4 * L}, {180, 2, 0}, {212, 4, 0}},
                             0,
                             false,
                             136};
const kind_setter K_0608BF2A{vs::F_0608BF2A, F_SPEND, 32, false, 228, 37, 0, false, {}, 0, false, 0, 156, 12};
// This row and the two after it clear the word at +180 once the points are paid, so R0 ends as
// 180. Their costs are 128, 192 and 64.
const kind_setter K_0608BF8C{vs::F_0608BF8C, F_SPEND,       128, false, 229, 38,  0,
                             false,          {{180, 2, 0}}, 0,   false, 0,   156, 12};
const kind_setter K_0608BFC6{vs::F_0608BFC6, F_SPEND,       192, false, 230, 39,  0,
                             false,          {{180, 2, 0}}, 0,   false, 0,   156, 12};
const kind_setter K_0608C000{vs::F_0608C000, F_SPEND,       64, false, 231, 40,  0,
                             false,          {{180, 2, 0}}, 0,  false, 0,   156, 12};

// The caller puts the field offset in R0 first; the store goes to R14 + R0 and the value stays in
// R2, so both registers end as the last write left them.
void put(sh2_ctx *c, uint32_t width, uint32_t value) {
    // For width 0 this takes two reads: the block pointer from the actor, then the longword at
    // that pointer plus value. The result falls through to the longword store below.
    c->r[2] = width == 0 ? rd32(rd32(c->r[14] + act::PARAMS) + value) : value;
    if (width == 1)
        wr8(c->r[14] + c->r[0], c->r[2]);
    else if (width == 2)
        wr16(c->r[14] + c->r[0], c->r[2]);
    else
        wr32(c->r[14] + c->r[0], c->r[2]);
}

// Declared ahead because both the full setter and the mid-routine entries finish in it.
void kind_action_rest(sh2_ctx *c, const sh2_reloc *m, const kind_setter &s, const sh2_saves &S);

// The setter of row s on actor R4; the calls come back one call site after another.
void kind_action(sh2_ctx *c, const sh2_reloc *m, const kind_setter &s) {
    // The return address handed to the next call, advanced after each one. An F_NONE row gives
    // entry + 10 for the reset and entry + 16 for the speed clear; an F_CARRY row gives + 10 for
    // the carry, + 16 for the reset and + 22 for the speed clear.
    uint32_t ret = s.entry + (s.pre == F_SPEND ? s.spend_gap : 10u);
    // F_DROP has its own save list because it also overwrites R13. The same list must be used by
    // the pop on whichever exit is taken, which is why it is passed on to kind_action_rest.
    const sh2_saves &S = s.pre == F_DROP ? vs::SAVES_060871FC : vs::SAVES_06085142;
    push_saves(c, S);
    // The actor moves to R14 only after the push has stored the caller's R14. From here R14 is the
    // lasting copy, and R4 is refilled from it as an argument.
    c->r[14] = c->r[4];
    if (s.pre == F_DROP) {
        c->r[13] = 0;
        // Done before the reset, so the reset routine already sees a zero in +212.
        wr32(c->r[14] + act::CARRY, c->r[13]);
    }
    if (s.pre == F_CARRY) {
        // R4 still holds the actor from the entry, so it needs no reload for this first call. The
        // carry must come before the speed clear, or there would be no forward speed left to save.
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        ret += 6;
    } else if (s.pre == F_SPEND) {
        // The cost goes in R5 beside the actor, which is still in R4.
        c->r[5] = s.cost;
        GCALL(c, img(m, vs::F_0606E520), img(m, ret));
        ret += s.spend_gap;
        // Only the low byte counts as the answer: 0x0100 becomes 0 and the move goes on, while
        // 0x0101 becomes 1 and is a refusal.
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) {
            // The setter itself has not written to the actor yet, so leaving here needs nothing
            // undone, only the frame popped. The masked non-zero byte stays in R0 for the caller.
            pop_saves(c, S);
            RTS(c);
        }
    }
    // R4 is an argument register and may have been changed by the carry or spend call, so it is
    // loaded again.
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    ret += 6;
    // The clear comes before the list is written; run afterwards it could wipe the starting speeds
    // the row has just set.
    if (!s.keep) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, ret));
    }
    c->r[0] = 86;
    // The action is written after the reset call, so the reset cannot overwrite the new number.
    put(c, 1, s.action);
    kind_action_rest(c, m, s, S);
}

// The pieces of three setters that a copy of the routine reaches by a plain jump, the setter's frame
// (R14, PR) pushed and R14 = the actor as found: the action from R3 (R0 = 86 set or not), or the speed
// clear first through R2 (its return point that of the setter's own call).
enum piece_from : uint8_t {
    P_ACTION_R3,     // R3 = the action: +86 = R3
    P_ACTION_AT_R0,  // R0 = 86, R3 = the action: byte R14 + R0 = R3
    P_CALL_R2,       // R2 = the routine to call on the actor, then +86 = the setter's action
};
// Continues a setter whose frame is already on the stack: it pushes nothing, and kind_action_rest
// pops the frame. The list is fixed to the common one, so this cannot serve an F_DROP row, whose
// frame differs. The pre step, the reset and the cost of the row are skipped.
void kind_piece(sh2_ctx *c, const sh2_reloc *m, const kind_setter &s, piece_from p) {
    const sh2_saves &S = vs::SAVES_06085142;
    if (p == P_CALL_R2) {
        c->r[4] = c->r[14];
        // The target is whatever address R2 holds, used as it is without relocation. The return
        // address entry + 16 equals that of the speed clear in kind_action for a row without a pre
        // step.
        GCALL(c, c->r[2], img(m, s.entry + 16u));
        c->r[0] = 86;
        put(c, 1, s.action);
    } else {
        // For P_ACTION_AT_R0 the offset already in R0 is used unchanged, so the caller must arrive
        // with 86 there.
        if (p == P_ACTION_R3) c->r[0] = 86;
        // The action comes from R3 and not from the row, so one setter's mode and starting values
        // can be combined with another action number.
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    kind_action_rest(c, m, s, S);
}

// The setter's writes from the motion mode on, and its end.
void kind_action_rest(sh2_ctx *c, const sh2_reloc *m, const kind_setter &s, const sh2_saves &S) {
    c->r[0] = 263;
    put(c, 1, s.mode);
    // A longword copy through R3; R0 keeps 263 meanwhile, which does no harm because it is
    // reloaded before the next put.
    if (s.floor) {
        c->r[3] = rd32(c->r[14] + act::FLOOR);
        wr32(c->r[14] + act::HEIGHT, c->r[3]);
    }
    if (s.early) {
        c->r[0] = s.early_off;
        put(c, 4, s.early);
    }
    // Offset 272 is also the final R0 for a row whose list is empty.
    c->r[0] = 272;
    put(c, 1, s.posture);
    for (const field &w : s.w) {
        // Stops at the first unused place, leaving R0 and R2 from the last real entry.
        if (w.off == 0) break;
        c->r[0] = w.off;
        put(c, w.width, w.value);
    }
    if (s.facing) {
        // R4 must be taken from R14 before the pop, which gives R14 back to the caller. With the
        // frame gone, the jumped-to routine returns straight to the setter's caller.
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606D766));
    }
    if (s.sound) {
        // The sound number replaces the actor in R4 as the argument.
        c->r[4] = s.sound;
        pop_saves(c, S);
        // The kernel address is used directly, while targets in this module go through img.
        GJUMP(c, k0::F_060082B4);
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// The block setters are separate from the moves. One has to run before a move that reads the
// parameter block, as the width 0 entry of K_0608EA90 does.
SH2_BODY(eng_06085134, vs::F_06085134)
void eng_06085134(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    param_block(c, m, vs::KIND3_PARAMS);
}

SH2_BODY(eng_06086F08, vs::F_06086F08)
void eng_06086F08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    param_block(c, m, vs::KIND4_PARAMS);
}
SH2_BODY(eng_0608A9B0, vs::F_0608A9B0)
void eng_0608A9B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    param_block(c, m, vs::KIND5_PARAMS);
}
SH2_BODY(eng_0608E91C, vs::F_0608E91C)
void eng_0608E91C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    param_block(c, m, vs::KIND7_PARAMS);
}

// Has a second entry past the reset and the speed clear. Entered there, R3 supplies the action,
// and the row still gives mode 19, posture 0, 4 units in +136 and the zero in +212.
SH2_BODY(eng_06085142, vs::F_06085142, vs::F_06085154)
void eng_06085142(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06085154) return kind_piece(c, m, K_06085142, P_ACTION_R3);
    kind_action(c, m, K_06085142);
}
SH2_BODY(eng_06085174, vs::F_06085174)
void eng_06085174(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085174);
}
// The second entry lies just before the speed clear, with the routine to call already in R2. After
// that call the move goes on as usual: action 184, mode 40, height set to the floor, +212 cleared.
SH2_BODY(eng_060851AE, vs::F_060851AE, vs::F_060851BA)
void eng_060851AE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060851BA) return kind_piece(c, m, K_060851AE, P_CALL_R2);
    kind_action(c, m, K_060851AE);
}
SH2_BODY(eng_060851E2, vs::F_060851E2)
void eng_060851E2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060851E2);
}
SH2_BODY(eng_06085216, vs::F_06085216)
void eng_06085216(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085216);
}
// The second entry lies one step later than that of 06085142: R0 is already loaded as well as R3.
// The row then adds mode 2 and posture 0 and returns R0 = 272.
SH2_BODY(eng_0608523E, vs::F_0608523E, vs::F_06085252)
void eng_0608523E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06085252) return kind_piece(c, m, K_0608523E, P_ACTION_AT_R0);
    kind_action(c, m, K_0608523E);
}
SH2_BODY(eng_06085290, vs::F_06085290)
void eng_06085290(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085290);
}
SH2_BODY(eng_060852CA, vs::F_060852CA)
void eng_060852CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060852CA);
}
SH2_BODY(eng_06085304, vs::F_06085304)
void eng_06085304(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085304);
}
SH2_BODY(eng_06085332, vs::F_06085332)
void eng_06085332(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085332);
}
SH2_BODY(eng_06085364, vs::F_06085364)
void eng_06085364(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085364);
}
SH2_BODY(eng_06085396, vs::F_06085396)
void eng_06085396(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085396);
}
SH2_BODY(eng_06085404, vs::F_06085404)
void eng_06085404(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06085404);
}
SH2_BODY(eng_0608543A, vs::F_0608543A)
void eng_0608543A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608543A);
}
// R0 tells the outcomes apart here: a refusal gives 1 to 255, and a move that started gives 272
// because its list is empty.
SH2_BODY(eng_0608545C, vs::F_0608545C)
void eng_0608545C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608545C);
}
SH2_BODY(eng_06086F16, vs::F_06086F16)
void eng_06086F16(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06086F16);
}
SH2_BODY(eng_06086F48, vs::F_06086F48)
void eng_06086F48(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06086F48);
}
SH2_BODY(eng_06086F76, vs::F_06086F76)
void eng_06086F76(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06086F76);
}
SH2_BODY(eng_06086F9E, vs::F_06086F9E)
void eng_06086F9E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06086F9E);
}
SH2_BODY(eng_06086FD2, vs::F_06086FD2)
void eng_06086FD2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06086FD2);
}
SH2_BODY(eng_06087004, vs::F_06087004)
void eng_06087004(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087004);
}
SH2_BODY(eng_06087064, vs::F_06087064)
void eng_06087064(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087064);
}
SH2_BODY(eng_06087096, vs::F_06087096)
void eng_06087096(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087096);
}
SH2_BODY(eng_060870C8, vs::F_060870C8)
void eng_060870C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060870C8);
}
SH2_BODY(eng_060870EA, vs::F_060870EA)
void eng_060870EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060870EA);
}
SH2_BODY(eng_06087112, vs::F_06087112)
void eng_06087112(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087112);
}
SH2_BODY(eng_06087158, vs::F_06087158)
void eng_06087158(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087158);
}
SH2_BODY(eng_060871D4, vs::F_060871D4)
void eng_060871D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060871D4);
}
// This setter and the next are the two that save R13 too, since they keep their zero in it.
SH2_BODY(eng_060871FC, vs::F_060871FC)
void eng_060871FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060871FC);
}
SH2_BODY(eng_06087244, vs::F_06087244)
void eng_06087244(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087244);
}
// A started move returns R0 = 212 and a refused one a non-zero byte, so testing R0 for zero does
// not show whether the points were spent.
SH2_BODY(eng_0608728C, vs::F_0608728C)
void eng_0608728C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608728C);
}
SH2_BODY(eng_060872CC, vs::F_060872CC)
void eng_060872CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060872CC);
}
SH2_BODY(eng_06087338, vs::F_06087338)
void eng_06087338(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087338);
}
SH2_BODY(eng_06087378, vs::F_06087378)
void eng_06087378(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_06087378);
}
SH2_BODY(eng_060873B8, vs::F_060873B8)
void eng_060873B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060873B8);
}
SH2_BODY(eng_060873F2, vs::F_060873F2)
void eng_060873F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_060873F2);
}
SH2_BODY(eng_0608A9BE, vs::F_0608A9BE)
void eng_0608A9BE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608A9BE);
}
SH2_BODY(eng_0608A9F0, vs::F_0608A9F0)
void eng_0608A9F0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608A9F0);
}
SH2_BODY(eng_0608AA2A, vs::F_0608AA2A)
void eng_0608AA2A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608AA2A);
}
// Ends in the sound request, so R0 on return is whatever that routine leaves and not a field
// offset.
SH2_BODY(eng_0608AA5E, vs::F_0608AA5E)
void eng_0608AA5E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608AA5E);
}
SH2_BODY(eng_0608E92A, vs::F_0608E92A)
void eng_0608E92A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608E92A);
}
SH2_BODY(eng_0608E95C, vs::F_0608E95C)
void eng_0608E95C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608E95C);
}
SH2_BODY(eng_0608E996, vs::F_0608E996)
void eng_0608E996(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608E996);
}
SH2_BODY(eng_0608E9CA, vs::F_0608E9CA)
void eng_0608E9CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608E9CA);
}
SH2_BODY(eng_0608E9F2, vs::F_0608E9F2)
void eng_0608E9F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608E9F2);
}
SH2_BODY(eng_0608EA28, vs::F_0608EA28)
void eng_0608EA28(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EA28);
}
// Needs the actor's parameter block pointer to be valid, because one of its starting values is
// read through it.
SH2_BODY(eng_0608EA90, vs::F_0608EA90)
void eng_0608EA90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EA90);
}
SH2_BODY(eng_0608EACC, vs::F_0608EACC)
void eng_0608EACC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EACC);
}
SH2_BODY(eng_0608EAEE, vs::F_0608EAEE)
void eng_0608EAEE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EAEE);
}
SH2_BODY(eng_0608EB34, vs::F_0608EB34)
void eng_0608EB34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EB34);
}
SH2_BODY(eng_0608EB7A, vs::F_0608EB7A)
void eng_0608EB7A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EB7A);
}
SH2_BODY(eng_0608EC28, vs::F_0608EC28)
void eng_0608EC28(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EC28);
}
SH2_BODY(eng_0608EC58, vs::F_0608EC58)
void eng_0608EC58(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EC58);
}
SH2_BODY(eng_0608EC88, vs::F_0608EC88)
void eng_0608EC88(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608EC88);
}
SH2_BODY(eng_0608ED72, vs::F_0608ED72)
void eng_0608ED72(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608ED72);
}
// The sixth kind's block setter; like the others it pushes no frame and changes only R0, R2 and
// R3.
SH2_BODY(eng_0608B9DC, vs::F_0608B9DC)
void eng_0608B9DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    param_block(c, m, vs::KIND6_PARAMS);
}
SH2_BODY(eng_0608B9EA, vs::F_0608B9EA)
void eng_0608B9EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608B9EA);
}
SH2_BODY(eng_0608BA1C, vs::F_0608BA1C)
void eng_0608BA1C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BA1C);
}
SH2_BODY(eng_0608BA56, vs::F_0608BA56)
void eng_0608BA56(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BA56);
}
SH2_BODY(eng_0608BA8A, vs::F_0608BA8A)
void eng_0608BA8A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BA8A);
}
SH2_BODY(eng_0608BAB2, vs::F_0608BAB2)
void eng_0608BAB2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BAB2);
}
SH2_BODY(eng_0608BB28, vs::F_0608BB28)
void eng_0608BB28(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BB28);
}
SH2_BODY(eng_0608BB6A, vs::F_0608BB6A)
void eng_0608BB6A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BB6A);
}
SH2_BODY(eng_0608BBAE, vs::F_0608BBAE)
void eng_0608BBAE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BBAE);
}
SH2_BODY(eng_0608BBF2, vs::F_0608BBF2)
void eng_0608BBF2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BBF2);
}
SH2_BODY(eng_0608BC14, vs::F_0608BC14)
void eng_0608BC14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BC14);
}
SH2_BODY(eng_0608BC36, vs::F_0608BC36)
void eng_0608BC36(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BC36);
}
SH2_BODY(eng_0608BCB0, vs::F_0608BCB0)
void eng_0608BCB0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BCB0);
}
SH2_BODY(eng_0608BCEE, vs::F_0608BCEE)
void eng_0608BCEE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BCEE);
}
SH2_BODY(eng_0608BD1A, vs::F_0608BD1A)
void eng_0608BD1A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BD1A);
}
// The write order is action, mode, +136, posture, +212, so +136 is filled before the posture byte,
// unlike in the neighbouring setters.
SH2_BODY(eng_0608BD4C, vs::F_0608BD4C)
void eng_0608BD4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BD4C);
}
SH2_BODY(eng_0608BD7E, vs::F_0608BD7E)
void eng_0608BD7E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BD7E);
}
SH2_BODY(eng_0608BDC2, vs::F_0608BDC2)
void eng_0608BDC2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BDC2);
}
SH2_BODY(eng_0608BE3C, vs::F_0608BE3C)
void eng_0608BE3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BE3C);
}
SH2_BODY(eng_0608BE74, vs::F_0608BE74)
void eng_0608BE74(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BE74);
}
SH2_BODY(eng_0608BEAC, vs::F_0608BEAC)
void eng_0608BEAC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BEAC);
}
SH2_BODY(eng_0608BEEA, vs::F_0608BEEA)
void eng_0608BEEA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BEEA);
}
// An empty list again, so a started move returns 272 and a refused one a value from 1 to 255.
SH2_BODY(eng_0608BF2A, vs::F_0608BF2A)
void eng_0608BF2A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BF2A);
}
SH2_BODY(eng_0608BF8C, vs::F_0608BF8C)
void eng_0608BF8C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BF8C);
}
SH2_BODY(eng_0608BFC6, vs::F_0608BFC6)
void eng_0608BFC6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608BFC6);
}
// On success +180 is cleared after the action, mode and posture are in place; on a refusal this
// setter writes none of them.
SH2_BODY(eng_0608C000, vs::F_0608C000)
void eng_0608C000(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kind_action(c, m, K_0608C000);
}
