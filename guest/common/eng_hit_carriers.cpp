// Two invisible tasks on the large object's record: the travelling hit box (a fixed box into both
// box lists every frame while it flies with a lifetime, its hits re-armed every second frame, a
// trail of debris sparks with sound 23) and the delayed beam spawner (waits its count, creates one
// beam straight down and ends once the beam ends).
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0607CD30 (canonical): one frame of travelling hit box R4. R14 = the box, R13 = 0, R12 = 0xFFFFFFFF.
// 0607CF2E is the rest of the frame (T = the re-arm, the spark while R13 is 0), the frame built.
SH2_BODY(eng_0607CD30, vs::F_0607CD30, vs::F_0607CF2E)
void eng_0607CD30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The later entry arrives with the saves already on the stack and R12 to R14 loaded, so it
    // must skip the pushes; the pops at the end then balance for both entries.
    if (entry == vs::F_0607CF2E) {
        if (c->t) wr32(c->r[14] + obj::CONTACT, c->r[12]);
        goto rest;
    }
    push_saves(c, vs::SAVES_0607CD30);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    // State 0 sets up and flies in the same call. States 2 and 3 take one call apiece, so a box
    // that sets state 2 in one frame leaves through the jump two frames later.
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        // While the pause byte is set the state stays 0, so the whole setup is put off until the
        // first unpaused frame.
        if (rd8(k0::STORY_PAUSE) != 0) goto out;
        const uint32_t a = c->r[14];
        wr32(a + obj::FLOOR, c->r[13]);
        wr8(a + obj::SIDE, rd8(a + obj::SAVED_SIDE));
        wr16(a + obj::BASE_COLOUR, rd16(a + obj::COLOUR));
        wr8(a + obj::CONTACTS, 0);
        wr8(a + obj::BOX_MASK, 0xFF);
        wr16(a + obj::FRAME_TIMER, 0);
        // All ones is the re-armed value of this field, the same one that is written again on even
        // frames below.
        wr32(a + obj::CONTACT, c->r[12]);
        wr32(a + obj::PARAMS, img(m, vs::OBJECT_PARAMS));
        wr8(a + obj::NUDGE_X, 0);
        wr8(a + obj::NUDGE_Y, 0);
        wr16(a + obj::STATE, 1);
        break;
    }
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, 3); goto out;
    case 3:
        c->r[4] = c->r[14];
        // The saves are undone before the jump so that the stack is back at its entry level; R4
        // carries the box across.
        pop_saves(c, vs::SAVES_0607CD30);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    // Both scales are worked out ahead of the pause test, so they are refreshed in paused frames
    // too. They use SCALE as the previous frame left it: the shrinking further down shows here one
    // frame later.
    c->macl = (uint32_t)(rds16(c->r[14] + obj::STRETCH_X) * rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607CDFCu));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + obj::STRETCH_Y) * rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607CE14u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) goto out;
    // Counted down before the test, so a lifetime of n gives n flying frames: 3 flies at 2, 1 and
    // 0, and the fourth call stores 0xFFFF, read as -1 through the signed cast, and ends without
    // submitting a box.
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        goto out;
    }
    // Covers the last 16 flying frames, 15 down to 0. The helper gets the current scale, so the
    // amount taken off follows the already reduced value and not the starting one.
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607CE4Eu));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    {
        const uint32_t a = c->r[14];
        // Adds to the words at +136, +140 and +144 the words 12 bytes further on, at +148, +152
        // and +156.
        for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
        // Facing mirrors the x movement alone; height and depth add their speeds either way.
        if (rd8(a + obj::FACING) != 0)
            wr32(a + obj::X, rd32(a + obj::X) - rd32(a + obj::VX));
        else
            wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
        wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
        wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
        wr8(a + obj::ATK_REACT, 20);
        wr8(a + obj::ATK_CLASS, 8);
        wr8(a + obj::ATK_EFFECT, 0);
        wr8(a + obj::ATK_PAUSE, 0);
        wr8(a + obj::ATK_KNOCK, 16);
        wr8(a + obj::ATK_CHIP, 1);
        wr8(a + 115, 0);
        wr16(a + obj::ATK_POWER, 4);
        wr16(a + obj::ATK_STUN, 2);
        // The description is a shared buffer, so it is filled in full right before the calls that
        // take it. 0xFFF0 is -16 as a signed halfword.
        const uint32_t b = bss(m, vs::BOX_DESCRIPTION);
        wr8(b + 4, 0);
        wr16(b + 6, 0xFFF0);
        wr16(b + 8, 0xFFF0);
        wr16(b + 10, 0);
        wr16(b + 12, 16);
        wr16(b + 14, 16);
        wr16(b + 16, 16);
        c->r[4] = a;
        c->r[5] = b;
    }
    GCALL(c, img(m, vs::F_0606F5F0), img(m, 0x0607CF1Au));
    // R4 and R5 are loaded again because the first call may have changed them; both lists get the
    // same box.
    c->r[4] = c->r[14];
    c->r[5] = bss(m, vs::BOX_DESCRIPTION);
    GCALL(c, img(m, vs::F_0606F430), img(m, 0x0607CF22u));
    // The timer is tested before it is raised at the end of the frame. Setup leaves it 0, so the
    // first flying frame re-arms, the frame at 1 does not, and the one at 2 does again.
    c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607CF2Cu));
    if (c->r[0] == 0) wr32(c->r[14] + obj::CONTACT, c->r[12]);
rest:
    // From the normal entry R13 is still 0 here, so every flying frame makes a spark. A non-zero
    // R13 can come in through the later entry, and then just the timer step is left.
    if (c->r[13] == 0) {
        const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        wr32(q + 24, 0x20000);
        wr32(q + 20, 0x20000);
        wr32(q + 16, 0x20000);
        wr16(q + 42, rd16(a + obj::SCALE));
        wr8(q + 52, 66);
        wr8(q + 54, 0);
        // Keeps the low 10 bits of the box's colour word and sets bits 11 and 12: 0x0C25 becomes
        // 0x1825.
        wr16(q + 50, (rd16(a + obj::COLOUR) & 0x3FFu) | 0x1800u);
        wr8(q + 55, rd8(a + obj::FACING));
        wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
        c->r[4] = q;
        GCALL(c, img(m, vs::F_0607989C), img(m, 0x0607CF8Au));
        c->r[4] = 23;
        GCALL(c, k0::F_060082B4, img(m, 0x0607CF90u));
    }
    // Paused and ending frames jump past this step, so the even and odd frames keep alternating
    // across a pause.
    wr16(c->r[14] + obj::FRAME_TIMER, rd16(c->r[14] + obj::FRAME_TIMER) + 1);
out:
    pop_saves(c, vs::SAVES_0607CD30);
    RTS(c);
}

// 0607CFBE (canonical): one frame of delayed beam spawner R4: on the frame its count +180 is 1 it
// creates the beam (lifetime 64, angle 512, its looks, side and stats), then ends once the beam's
// state reaches 2. R14 = the spawner, R13 = the beam.
SH2_BODY(eng_0607CFBE, vs::F_0607CFBE)
void eng_0607CFBE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607CFBE);
    c->r[14] = c->r[4];
    // Same state sequence as the travelling box: setup runs on into the first working frame, and
    // the end takes two more calls after state 2 is set.
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) goto out;
        const uint32_t a = c->r[14];
        wr32(a + obj::FLOOR, 0);
        wr8(a + obj::SIDE, rd8(a + obj::SAVED_SIDE));
        wr16(a + obj::BASE_COLOUR, rd16(a + obj::COLOUR));
        wr8(a + obj::CONTACTS, 0);
        wr16(a + obj::FRAME_TIMER, 0);
        // +12 holds the beam's address, and zero means there is no beam; the end test below relies
        // on that.
        wr32(a + 12, 0);
        wr16(a + obj::STATE, 1);
        break;
    }
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, 3); goto out;
    case 3:
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0607CFBE);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    // A pause stops both the countdown and the watch on the beam.
    if (rd8(k0::STORY_PAUSE) != 0) goto out;
    // A count of 3 goes to 2, then 1, and the third unpaused frame creates the beam. The step at
    // the end of that frame makes it 0, so this branch is not taken twice.
    if (rd16(c->r[14] + obj::COUNTER) == 1) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x0607D062u));
        // The first call's result is the second call's R6 argument, so it is moved before R4 is
        // reused.
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_0607F138);
        GCALL(c, k0::F_06009478, img(m, 0x0607D06Eu));
        c->r[13] = c->r[0];
        // Stored before the check, so a failed creation leaves zero in the link.
        wr32(c->r[14] + 12, c->r[13]);
        if (c->r[13] != 0) {
            // These five calls take the beam and four blocks inside it. They come before the
            // copies below, so nothing they write can replace the copied values.
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0607D07Cu));
            c->r[4] = c->r[13] + obj::ANIM;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0607D084u));
            c->r[4] = c->r[13] + obj::BOXES;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0607D08Cu));
            c->r[4] = c->r[13] + obj::POS;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0607D094u));
            c->r[4] = c->r[13] + obj::STATE_BLOCK;
            GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0607D09Cu));
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + obj::X, rd32(a + obj::X));
            wr32(o + obj::HEIGHT, rd32(a + obj::HEIGHT));
            wr32(o + obj::DEPTH, rd32(a + obj::DEPTH));
            wr16(o + obj::COLOUR, rd16(a + obj::COLOUR));
            wr8(o + obj::FACING, rd8(a + obj::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS));
            wr16(o + obj::SCALE, rd16(a + obj::SCALE));
            wr16(o + obj::COUNTER, 64);
            wr16(o + obj::HEADING, 512);
            wr8(o + obj::BIT, rd8(a + obj::BIT));
            // The saved side is handed over, the field from which the spawner's own setup takes
            // its SIDE.
            wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
            // The link back to the spawner, matching the spawner's own link to the beam at +12.
            wr32(o + obj::PARENT, a);
            c->r[4] = a;
            c->r[5] = o;
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x0607D0E8u));
        }
    }
    // The link is checked before it is followed to the beam's halfword at +2. The count is still 1
    // in the creation frame, so the test already applies there.
    if ((int16_t)rd16(c->r[14] + obj::COUNTER) <= 1 && rd32(c->r[14] + 12) != 0 &&
        rd16(rd32(c->r[14] + 12) + 2) >= 2) {
        wr16(c->r[14] + obj::STATE, 2);
        goto out;
    }
    // Stops at 0 and does not wrap, so the count cannot come round to 1 again while the spawner
    // waits for its beam.
    if ((int16_t)rd16(c->r[14] + obj::COUNTER) > 0)
        wr16(c->r[14] + obj::COUNTER, rd16(c->r[14] + obj::COUNTER) - 1);
out:
    pop_saves(c, vs::SAVES_0607CFBE);
    RTS(c);
}
