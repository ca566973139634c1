// The sound test's tasks: the frame task (title, footer, boxes), the sound-effect row (a number
// 0..255 played through the effect request), the CD-DA row (track 2..24: play from the track's
// start, pause, resume, the elapsed count) and the sound-set row (mode 1, the set loaded as bank 2;
// LEFT and RIGHT in the continuation of the module's second half). Every row record is a
// sound_test_row_task: +8 value, +10 centre x, +12 y, +16 glyph area, +20 pad copy, +28 key repeat,
// text records A (+40, label), B (+60, value) and C (+80, the CD-DA count).
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

// Coordinates are sign-extended and read anew at each use from the record in R14, so R14 must be
// set before these helpers run.
uint32_t cx(sh2_ctx *c) {
    return rds16(c->r[14] + 10);
}
uint32_t cy(sh2_ctx *c) {
    return rds16(c->r[14] + 12);
}
uint32_t glyphs(sh2_ctx *c) {
    return rd32(c->r[14] + 16);
}

// Stores left, top, right and bottom as halfwords and leaves their address in R4, the first
// argument of the drawing call that follows; the other arguments are the caller's to set.
void rect(sh2_ctx *c, uint32_t at, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(at, x0);
    wr16(at + 2, y0);
    wr16(at + 4, x1);
    wr16(at + 6, y1);
    c->r[4] = at;
}

// Label record A: x = centre - 96, glyph area +16, the label's codes, reload flag 1.
void label_record(sh2_ctx *c, uint32_t label) {
    wr16(c->r[14] + 40, cx(c) - 96);
    wr16(c->r[14] + 42, cy(c));
    wr16(c->r[14] + 46, 0);
    wr16(c->r[14] + 44, 256);
    wr32(c->r[14] + 52, label);
    wr32(c->r[14] + 48, glyphs(c));
    wr16(c->r[14] + 56, 1);
}
// Value record B: x = centre + 32, glyph area +16 + 0x400.
void value_record(sh2_ctx *c) {
    // The text pointer at +72 and the reload flag at +76 are not set here, because the row writes
    // both whenever it draws.
    wr16(c->r[14] + 60, cx(c) + 32);
    wr16(c->r[14] + 62, cy(c));
    wr16(c->r[14] + 66, 0);
    wr16(c->r[14] + 64, 256);
    wr32(c->r[14] + 68, glyphs(c) + 0x400);
}

// Frame task: R14 = the record, R10 = 256; title text record at +8, footer ASCII record at +28.
void frame_task(sh2_ctx *c) {
    push_saves(c, opt::SAVES_0606228A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[10] = 256;
    // State 0 at +2 marks the first run: set-up raises it to 1 and the same run goes on to draw.
    // Values other than 0 and 1 only unwind the frame.
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = opt::SND_TITLE;
        GCALL(c, k0::F_0600A19A, 0x0606229Cu);
        // Takes 8 dots per unit of R0 from the screen centre, so R0 = 10 gives x = 80. The footer
        // below takes 4 per unit, so there R0 = 20 gives 80.
        wr16(c->r[14] + 8, 160 - 8 * c->r[0]);
        wr16(c->r[14] + 10, 16);
        wr16(c->r[14] + 12, c->r[10]);
        wr16(c->r[14] + 14, 0);
        wr32(c->r[14] + 16, 0x00010000u);
        wr32(c->r[14] + 20, opt::SND_TITLE);
        wr16(c->r[14] + 24, 1);
        c->r[4] = opt::SND_FOOTER;
        GCALL(c, k0::F_0600A49C, 0x060622CAu);
        wr16(c->r[14] + 28, 160 - 4 * c->r[0]);
        wr16(c->r[14] + 30, 208);
        wr16(c->r[14] + 32, c->r[10]);
        wr16(c->r[14] + 34, 0);
        wr32(c->r[14] + 36, opt::SND_FOOTER);
        wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
    }
    if (rd16(c->r[14] + 2) != 1) goto out;
    rect(c, c->r[15], 64, 12, 256, 36);
    c->r[5] = 0;
    c->r[6] = 20;
    GCALL(c, k0::F_06005E26, 0x0606230Au);
    // R4 to R7 need not survive a call in the SH convention, so the same rectangle and R4 are set
    // again. R10 is preserved, which lets it supply 256 as R5.
    rect(c, c->r[15], 64, 12, 256, 36);
    c->r[5] = c->r[10];
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x0606231Au);
    rect(c, c->r[15], 16, 60, 304, 172);
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x06062332u);
    rect(c, c->r[15], 80, 206, 240, 218);
    c->r[5] = 0;
    GCALL(c, k0::F_06005E98, 0x06062346u);
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_0600A076, 0x06062350u);
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_0600A422, 0x0606235Au);
out:
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_0606228A);
    RTS(c);
}

// Sound-effect row (cursor 1): R14 = the record, R11 = 256, R12 = 0, R13 = 1; the rectangle at R15,
// the number's codes at R15 + 8.
enum { FX_START, FX_LABEL, FX_REPEAT, FX_PAD, FX_A, FX_EPILOGUE };
// Values of at other than FX_START jump into the middle of the routine: R14, the constants in R11
// to R13, the pushed registers and the 16-byte frame must already be in place, as must whatever
// scratch registers that label reads.
void effect_row(sh2_ctx *c, int at) {
    switch (at) {
    case FX_LABEL: goto label_rest;
    case FX_REPEAT: goto repeat;
    case FX_PAD: goto pad;
    case FX_A: goto test_a;
    case FX_EPILOGUE: goto epilogue;
    default: break;
    }
    push_saves(c, opt::SAVES_060623A2);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[11] = 256;
    c->r[12] = 0;
    c->r[13] = 1;
    if (rd16(c->r[14] + 2) == 1) goto body;
    if (rd16(c->r[14] + 2) != 0) goto out;
    wr16(c->r[14] + 40, cx(c) - 96);
    wr16(c->r[14] + 42, cy(c));
    wr32(c->r[14] + 52, opt::SND_EFFECT_LABEL);
    // R0 is the offset of the label's reload flag, and R1 and R2 address the value record's x and
    // y. The code after label_rest works through these registers, so an entry there must supply
    // the same three.
    c->r[0] = 56;
    c->r[1] = c->r[14] + 60;
    c->r[2] = c->r[14] + 62;
    c->r[4] = opt::SND_EFFECT_LABEL;
label_rest:
    wr16(c->r[14] + 46, c->r[12]);
    wr16(c->r[14] + 44, c->r[11]);
    wr32(c->r[14] + 48, glyphs(c));
    wr16(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[1], cx(c) + 32);
    wr16(c->r[2], cy(c));
    wr16(c->r[14] + 66, c->r[12]);
    wr16(c->r[14] + 64, c->r[11]);
    c->r[3] = 0x400;
    wr32(c->r[14] + 68, glyphs(c) + c->r[3]);
    c->r[4] = c->r[14];
    c->r[5] = 32;
    // The repeat interval is 2 here against 6 in the CD-DA row. The mask in R7 covers the two bits
    // that step the number, 0x80 and 0x40.
    c->r[6] = 2;
    c->r[7] = 0x00C0;
repeat:
    c->r[4] += 28;
    GCALL(c, k0::F_060080C4, 0x0606245Cu);
    wr16(c->r[14] + 8, c->r[12]);
    wr16(c->r[14] + 2, rd16(c->r[14] + 2) + c->r[13]);
body:
    // An unselected row draws only its texts. A selected row with input off also draws the bar but
    // leaves the pad and the number alone.
    if (rds16(opt::SND_CURSOR) != 1) goto number;
    if (rd16(opt::SND_INPUT) == 0) goto bar;
    GPAD_READ(c, 12, c->r[14] + 20, 0x0606247Eu);
pad:
    c->r[4] = c->r[14] + 28;
    c->r[5] = c->r[14] + 20;
    GCALL(c, k0::F_060080D8, 0x0606248Au);
    if (rd16(c->r[14] + 24) & 0x0002u) {
        c->r[4] = rds16(c->r[14] + 8);
        GCALL(c, k0::F_060082B4, 0x0606249Au);
    }
    if (rd16(c->r[14] + 24) & 0x0001u) GCALL(c, k0::F_06008604, 0x060624AAu);
    // The test result goes through T because an entry at test_a arrives with T already decided: T
    // set means the bit is clear and no effect is requested.
    c->r[0] = rd16(c->r[14] + 24);
    c->t = (c->r[0] & 0x0004u) == 0;
test_a:
    if (!c->t) {
        c->r[4] = rds16(c->r[14] + 8);
        GCALL(c, k0::F_060082B4, 0x060624BAu);
    }
    if (rd16(c->r[14] + 24) & 0x0080u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060624CCu);
        wr16(c->r[14] + 8, rd16(c->r[14] + 8) + 1);
        // Keeps the number in 0..255: 255 + 1 = 256 becomes 0.
        if (rds16(c->r[14] + 8) == 256) wr16(c->r[14] + 8, 0);
    }
    if (rd16(c->r[14] + 24) & 0x0040u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060624F2u);
        wr16(c->r[14] + 8, rd16(c->r[14] + 8) - 1);
        // Stepping down from 0 stores 0xFFFF, which reads back as -1 and becomes 255. The cast is
        // needed because rds16 returns an unsigned type.
        if ((int32_t)rds16(c->r[14] + 8) < 0) wr16(c->r[14] + 8, 255);
    }
bar:
    // The bar is 288 dots wide and 16 high around the row's centre: a centre of 160 gives 16 to
    // 304. It is drawn before the texts.
    rect(c, c->r[15], cx(c) - 144, cy(c), cx(c) + 144, cy(c) + 16);
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x0606253Au);
number:
    c->r[4] = rds16(c->r[14] + 8);
    c->r[5] = c->r[15] + 8;
    c->r[6] = 0xFFFFFFFDu;
    GCALL(c, k0::F_0600A1EE, 0x0606254Cu);
    // Three halfwords at +8, +10 and +12 hold the codes, enough for 255, and the end code follows
    // them at +14, the last halfword of the frame.
    wr16(c->r[15] + 14, 0xFFFF);
    // The record points into this stack frame, so the pointer is good only until R15 is raised. It
    // is therefore set again on each run, together with the reload flag that makes changed digits
    // count.
    wr32(c->r[14] + 72, c->r[15] + 8);
    wr16(c->r[14] + 76, c->r[13]);
    c->r[4] = c->r[14] + 40;
    GCALL(c, k0::F_0600A076, 0x06062570u);
    c->r[4] = c->r[14];
    c->r[4] += 60;  // the call's delay slot
    GCALL(c, k0::F_0600A076, 0x0606258Au);
    goto out;
epilogue:
    c->r[4] += 60;
out:
    c->r[15] += 16;
    pop_saves(c, opt::SAVES_060623A2);
    RTS(c);
}

// CD-DA row (cursor 0): R14 = the record, R13 = the resume position's address, R9 = 2, R10 = 1,
// R12 = -1; frame: +0 the count's codes, +12 the CD status record, +24 the CD position record (its
// spare halfword +30 counts the status reads of the wait), +32 the track's codes, +40 the rectangle.
constexpr uint32_t CD_FRAME = 48;
// The count takes four codes and an end code, 10 of its 12 bytes. The track takes three and an end
// code, exactly the 8 bytes before the rectangle, which fills the frame up to 48.
constexpr uint32_t CD_COUNT = 0, CD_STATUS = 12, CD_POS = 24, CD_WAIT = 30, CD_TRACK = 32, CD_RECT = 40;
enum { CD_START, CD_PUSHED, CD_SETUP, CD_SETUP_C, CD_PLAY, CD_ELAPSED, CD_SHOW, CD_BAR };
void cdda_row(sh2_ctx *c, int at) {
    switch (at) {
    case CD_PUSHED: goto pushed;
    case CD_SETUP: goto setup;
    case CD_SETUP_C: goto setup_c;
    case CD_PLAY: goto play;
    case CD_ELAPSED: goto elapsed;
    case CD_SHOW: goto show;
    case CD_BAR: goto bar_rest;
    default: break;
    }
    // The pushes are split because an entry at pushed arrives with R14 to R10 already on the
    // stack. R4 must still be the record there, since R14 is loaded from it again.
    for (int k = 0; k < 5; ++k) push(c, c->r[opt::SAVES_06062598.code[k]]);
    c->r[14] = c->r[4];
pushed:
    push_saves(c, opt::SAVES_06062598, 5);
    c->r[15] -= CD_FRAME;
    c->r[14] = c->r[4];
    c->r[13] = opt::CDDA_RESUME;
    c->r[9] = 2;
    c->r[10] = 1;
    c->r[12] = 0xFFFFFFFFu;
    if (rd16(c->r[14] + 2) == 1) goto body;
    if (rd16(c->r[14] + 2) != 0) goto out;
setup:
    label_record(c, opt::SND_CDDA_LABEL);
    wr16(c->r[14] + 60, cx(c) + 32);
    wr16(c->r[14] + 64, 256);
    // These registers are inputs of the code from setup_c on, which can also be entered directly.
    // R4 and R5 serve as 0 and 256 for the text records first and become the key-repeat arguments
    // only after that.
    c->r[1] = c->r[14] + 80;
    c->r[2] = c->r[14] + 62;
    c->r[3] = 0x400;
    c->r[4] = 0;
    c->r[5] = 256;
    c->r[6] = 6;
    c->r[7] = 0x00C0;
setup_c:
    wr16(c->r[2], cy(c));
    wr16(c->r[14] + 66, c->r[4]);
    wr32(c->r[14] + 68, glyphs(c) + c->r[3]);
    wr16(c->r[1], cx(c) + 80);
    wr16(c->r[14] + 82, cy(c));
    wr16(c->r[14] + 86, c->r[4]);
    wr16(c->r[14] + 84, c->r[5]);
    wr32(c->r[14] + 88, glyphs(c) + 0x600);
    // Both positions start as -1, so no count is shown and there is nothing to resume until a
    // track has been played.
    wr32(opt::CDDA_START, c->r[12]);
    wr32(c->r[13], c->r[12]);
    c->r[4] = c->r[14] + 28;
    c->r[5] = 32;
    GCALL(c, k0::F_060080C4, 0x06062646u);
    wr16(c->r[14] + 8, c->r[9]);
    wr16(c->r[14] + 2, rd16(c->r[14] + 2) + c->r[10]);
body:
    // Moving the cursor off the row drops the resume position on the next run, which also ends the
    // count. Nothing here stops the music itself.
    if (rds16(opt::SND_CURSOR) != 0) {
        wr32(c->r[13], c->r[12]);
        goto track;
    }
    if (rd16(opt::SND_INPUT) == 0) goto elapsed_test;
    GPAD_READ(c, 12, c->r[14] + 20, 0x06062674u);
    c->r[4] = c->r[14] + 28;
    c->r[5] = c->r[14] + 20;
    GCALL(c, k0::F_060080D8, 0x06062680u);
    if ((rd16(c->r[14] + 24) & 0x0002u) == 0) goto test_b;
    // The position record asks for the selected track, index 1. The track number fits the byte at
    // +4 because it stays within 2..24.
    wr32(c->r[15] + CD_POS, 2);
    wr8(c->r[15] + CD_POS + 4, rd16(c->r[14] + 8));
    wr8(c->r[15] + CD_POS + 5, 1);
seek:
    c->r[4] = c->r[15] + CD_POS;
    GCALL(c, k0::F_06013F06, 0x060626A2u);
    if (c->r[0] != 0) goto seek;
    c->r[11] = k0::F_06013ADA;
    // The counter shares the position record's memory, so it is cleared only after the seek has
    // returned 0.
    wr16(c->r[15] + CD_WAIT, 0);
status:
    c->r[4] = c->r[15] + CD_STATUS;
    GCALL(c, c->r[11], 0x060626B4u);
    if (c->r[0] != 0) goto status;
    // Waits until the status names the selected track at index 1, so that the position read next
    // belongs to that track's start. Only successful reads that do not match are counted; the
    // 1000th gives up with both stored positions unchanged.
    if (rd8(c->r[15] + CD_STATUS + 6) != (rd16(c->r[14] + 8) & 0xFFu) || rd8(c->r[15] + CD_STATUS + 7) != 1) {
        // A track the disc does not hold is never reported: the play is given up after a bound.
        wr16(c->r[15] + CD_WAIT, rd16(c->r[15] + CD_WAIT) + 1);
        if (rd16(c->r[15] + CD_WAIT) < opt::CDDA_WAIT_READS) goto status;
        goto test_b;
    }
    c->r[1] = opt::CDDA_START;
    c->r[2] = rd32(c->r[15] + CD_STATUS + 8);
    c->r[3] = c->r[15] + CD_STATUS;
    c->r[5] = 15;
    c->r[8] = k0::F_0600A076;
play:
    wr32(c->r[1], c->r[2]);
    // A resume position other than -1 also marks a track as active: it enables the count and the
    // resume below.
    wr32(c->r[13], c->r[2]);
    c->r[4] = rds16(c->r[14] + 8);
    GCALL(c, k0::F_06008714, 0x06062700u);
test_b:
    if (rd16(c->r[14] + 24) & 0x0001u) {
        // The old value is fetched before the call, whose R0 is the position to keep. With no
        // track active the call is still made, but its result is dropped and the position stays
        // -1.
        c->r[11] = rd32(opt::CDDA_RESUME);
        GCALL(c, k0::F_060089BA, 0x06062712u);
        if (c->r[11] != 0xFFFFFFFFu) wr32(opt::CDDA_RESUME, c->r[0]);
    }
    // This comes after the pause test, so with both bits set in one run the position just stored
    // is the one resumed from.
    if ((rd16(c->r[14] + 24) & 0x0004u) && rd32(opt::CDDA_RESUME) != 0xFFFFFFFFu) {
        c->r[4] = rd32(opt::CDDA_RESUME);
        c->r[5] = 15;
        GCALL(c, k0::F_0600891C, 0x06062738u);
        c->r[4] = 6;
        c->r[5] = 6;
        GCALL(c, k0::F_060086D4, 0x06062742u);
    }
    if (rd16(c->r[14] + 24) & 0x0080u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06062752u);
        wr16(c->r[14] + 8, rd16(c->r[14] + 8) + 1);
        // Steps 24 on to 2; the backward step below takes 2 to 24 in the same way.
        if ((int32_t)rds16(c->r[14] + 8) > 24) wr16(c->r[14] + 8, 2);
        // A stored position belongs to the previous track, so any step discards it: the count
        // disappears and resume does nothing until the new track is played.
        wr32(opt::CDDA_RESUME, 0xFFFFFFFFu);
    }
    if (rd16(c->r[14] + 24) & 0x0040u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06062774u);
        wr16(c->r[14] + 8, rd16(c->r[14] + 8) - 1);
        if ((int32_t)rds16(c->r[14] + 8) < 2) wr16(c->r[14] + 8, 24);
        wr32(opt::CDDA_RESUME, 0xFFFFFFFFu);
    }
elapsed_test:
    if (rd32(opt::CDDA_RESUME) == 0xFFFFFFFFu) goto bar;
status2:
    c->r[4] = c->r[15] + CD_STATUS;
    GCALL(c, k0::F_06013ADA, 0x060627A8u);
    if (c->r[0] != 0) goto status2;
    c->r[3] = opt::CDDA_START;
    c->r[8] = k0::F_0600A076;
    c->r[11] = rd32(c->r[15] + CD_STATUS + 8);
    // From here R13 holds the start position and no longer the address of CDDA_RESUME.
    c->r[13] = rd32(c->r[3]);
    // The comparison is signed; a disc position before the track's start skips the count for this
    // run but still draws the bar.
    if ((int32_t)c->r[11] < (int32_t)c->r[13]) goto bar;
elapsed:
    // With the disc at 1750 and a start of 1000, R1 is 750 and R0 is 10 for the call, whose R0
    // result becomes the number shown.
    c->r[1] = c->r[11] - c->r[13];
    c->r[0] = 10;
    c->r[11] = c->r[1];
    GCALL(c, k0::F_0601B6A0, 0x060627DAu);
    c->r[4] = c->r[0];
    c->r[9] = c->r[15] + CD_COUNT;
    c->r[5] = c->r[9];
    c->r[6] = 0xFFFFFFFCu;
    GCALL(c, k0::F_0600A1EE, 0x060627ECu);
show:
    wr16(c->r[9] + 8, 0xFFFF);
    wr32(c->r[14] + 92, c->r[9]);
    wr16(c->r[14] + 96, c->r[10]);
    c->r[4] = c->r[14] + 80;
    GCALL(c, c->r[8], 0x06062800u);
bar:
    // The entry at bar_rest expects the left edge written and R1, R2 and R4 to R6 loaded. R5 first
    // points at the right and bottom halfwords and becomes the argument 64 only once both are
    // stored.
    c->r[13] = c->r[15] + CD_RECT;
    wr16(c->r[13], cx(c) - 144);
    c->r[1] = k0::F_06005E26;
    c->r[2] = 144;
    c->r[3] = 0xFFFFFF70u;
    c->r[4] = c->r[13];
    c->r[5] = c->r[13] + 4;
    c->r[6] = 19;
bar_rest:
    wr16(c->r[4] + 2, cy(c));
    wr16(c->r[5], cx(c) + c->r[2]);
    wr16(c->r[5] + 2, cy(c) + 16);
    c->r[5] = 64;
    GCALL(c, c->r[1], 0x06062826u);
track:
    c->r[4] = rds16(c->r[14] + 8);
    c->r[5] = c->r[15] + CD_TRACK;
    c->r[6] = 0xFFFFFFFDu;
    GCALL(c, k0::F_0600A1EE, 0x06062836u);
    wr16(c->r[15] + CD_TRACK + 6, 0xFFFF);
    wr32(c->r[14] + 72, c->r[15] + CD_TRACK);
    wr16(c->r[14] + 76, 1);
    c->r[4] = c->r[14] + 40;
    GCALL(c, k0::F_0600A076, 0x0606284Cu);
    c->r[4] = c->r[14] + 60;
    GCALL(c, k0::F_0600A076, 0x06062854u);
out:
    c->r[15] += CD_FRAME;
    // Pops in reverse order of the pushes. R11 to R14 stay on the stack for the jump target, so
    // the frame size and both push groups must keep matching it.
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    c->r[10] = pop(c);
    GJUMP(c, opt::F_0606285C);
}

// Sound-set row (cursor 2): R14 = the record, R12 = 1, R13 = 0; the rectangle at R15. With the
// cursor and input it hands over to the continuation, which returns from the task.
void set_row(sh2_ctx *c) {
    push_saves(c, opt::SAVES_0606288C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    if (rd16(c->r[14] + 2) == 1) goto body;
    if (rd16(c->r[14] + 2) != 0) goto out;
    label_record(c, opt::SND_SET_LABEL);
    value_record(c);
    c->r[4] = c->r[14] + 28;
    c->r[5] = 32;
    c->r[6] = 6;
    c->r[7] = 0x00C0;
    GCALL(c, k0::F_060080C4, 0x060628F2u);
    wr16(c->r[14] + 8, c->r[13]);
    wr16(c->r[14] + 2, rd16(c->r[14] + 2) + c->r[12]);
body:
    // An unselected row skips straight to its texts; with input off the bar is drawn here, and
    // with input on the continuation draws it.
    if (rds16(opt::SND_CURSOR) != 2) goto draw;
    if (rd16(opt::SND_INPUT) == 0) {
        rect(c, c->r[15], cx(c) - 144, cy(c), cx(c) + 144, cy(c) + 16);
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x06062920u);
        goto draw;
    }
    GPAD_READ(c, 12, c->r[14] + 20, 0x06062930u);
    c->r[4] = c->r[14] + 28;
    c->r[5] = c->r[14] + 20;
    GCALL(c, k0::F_060080D8, 0x0606293Cu);
    if (rd16(c->r[14] + 24) & 0x0002u) {
        // The flag is shared with rows 3 and 4, which clear it when they switch back to mode 0.
        // Testing it first means the mode call is made only on a real change.
        if (rd16(opt::SND_MODE_FLAG) == 0) {
            wr16(opt::SND_MODE_FLAG, 1);
            c->r[4] = 1;
            GCALL(c, k0::F_06008A0C, 0x06062952u);
        }
        c->r[4] = k0::LOW_RAM;
        c->r[5] = rds16(c->r[14] + 8);
        c->r[6] = 0xFFFFFFFFu;
        c->r[7] = 0xFFFFFFFFu;
        GCALL(c, k0::F_06008E34, 0x06062964u);
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x0606296Cu);
    }
    c->r[10] = k0::F_060084E4;
    c->r[11] = k0::FREE_SELECT;
    // The continuation tests the pad word stored at +24, draws the bar and texts and pops this
    // frame, so R14, R15 and the saved registers must be left as they are.
    GJUMP(c, opt::F_06062970);  // R12 = 1 and R13 = 0 as set at the start
draw:
    // Two lookups: the entry selects a 16-bit set index, and that index selects the name. If entry
    // 3 finds 7 at byte offset 6, the name's address is read at offset 28.
    wr32(c->r[14] + 72, rd32(opt::SND_SET_NAMES + 4 * rds16(k0::SOUND_SET_INDEX + 2 * rds16(c->r[14] + 8))));
    wr16(c->r[14] + 76, c->r[12]);
    c->r[4] = c->r[14] + 40;
    GCALL(c, k0::F_0600A076, 0x06062A6Cu);
    c->r[4] = c->r[14] + 60;
    GCALL(c, k0::F_0600A076, 0x06062A74u);
out:
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_0606288C);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_0606228A(sh2_ctx *c) {
    frame_task(c);
}
SH2_ENTRY void option_060623A2(sh2_ctx *c) {
    effect_row(c, FX_START);
}
// The entries into the middle of a row push nothing themselves; the shared epilogue pops what
// their caller has pushed.
SH2_ENTRY void option_06062428(sh2_ctx *c) {
    effect_row(c, FX_LABEL);
}
SH2_ENTRY void option_06062452(sh2_ctx *c) {
    effect_row(c, FX_REPEAT);
}
SH2_ENTRY void option_06062480(sh2_ctx *c) {
    effect_row(c, FX_PAD);
}
SH2_ENTRY void option_060624B0(sh2_ctx *c) {
    effect_row(c, FX_A);
}
SH2_ENTRY void option_06062588(sh2_ctx *c) {
    effect_row(c, FX_EPILOGUE);
}
SH2_ENTRY void option_06062598(sh2_ctx *c) {
    cdda_row(c, CD_START);
}
// Expects five registers pushed, unlike the later CD-DA entries, which need the whole 48-byte
// frame.
SH2_ENTRY void option_060625A4(sh2_ctx *c) {
    cdda_row(c, CD_PUSHED);
}
SH2_ENTRY void option_060625CC(sh2_ctx *c) {
    cdda_row(c, CD_SETUP);
}
SH2_ENTRY void option_0606261A(sh2_ctx *c) {
    cdda_row(c, CD_SETUP_C);
}
SH2_ENTRY void option_060626F0(sh2_ctx *c) {
    cdda_row(c, CD_PLAY);
}
SH2_ENTRY void option_060627D0(sh2_ctx *c) {
    cdda_row(c, CD_ELAPSED);
}
SH2_ENTRY void option_060627F0(sh2_ctx *c) {
    cdda_row(c, CD_SHOW);
}
SH2_ENTRY void option_06062810(sh2_ctx *c) {
    cdda_row(c, CD_BAR);
}
// The address cdda_row jumps to once PR and R8 to R10 are popped.
SH2_SAME(0x0606285C, option_0606285C)
SH2_ENTRY void option_0606288C(sh2_ctx *c) {
    set_row(c);
}
