// The message window task: spoken messages typed out cell by cell with the speaker's portrait and
// paged with the confirm button, choice lists with a cursor whose answer goes to the next-stage byte,
// and captions that appear cell by cell, stay a while and fade out. Requests come from the message
// queue variables; the drawing routines put the cells on screen at the end of each frame.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/eng_messages.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The message_window record.
constexpr uint32_t PORTRAIT = 8;  // kernel object record: the speaker's portrait
constexpr uint32_t CELL = 68;     // kernel object record: the text cell
// EXPRESSION picks a group of three portrait frames, TALK_STEP the frame within it, and TALK_COUNT
// the frames left before the step changes.
constexpr uint32_t EXPRESSION = 128, TALK_STEP = 129, TALK_COUNT = 130;
constexpr uint32_t SPEAKER = 132, GROW = 134, CONFIRMED = 136, HOLD = 137;
constexpr uint32_t DELAY = 138, SPEED = 139, LAST_OPTION = 140, CURSOR = 141;
// READ counts halfwords into the text and COUNT the cells that are drawn. Choices use SPEED as a
// countdown, and captions use CURSOR as the flag that the fade has begun.
constexpr uint32_t CAPTION_X = 142, CAPTION_Y = 144, NUMBER = 146, COUNT = 148, READ = 150, TABLE = 152;
constexpr uint32_t CELLS = 156;
// A speaker code of 57 is kept in SPEAKER as 0xFFFF, which the drawing reads as negative and so
// draws no portrait.
constexpr uint32_t NO_PORTRAIT = 57;

// Halfword i of the text being shown.
uint32_t text_word(uint32_t w, uint32_t i) {
    // TABLE addresses a list of 32-bit text pointers. With NUMBER 3 and i 2, the pointer comes
    // from TABLE + 12 and the code from 4 bytes into that text.
    return rd16(rd32(rd32(w + TABLE) + 4 * rd16(w + NUMBER)) + 2 * i);
}
// The next code of the text: R0 = the code (sign-extended), the read index advanced.
void next_code(sh2_ctx *c, uint32_t w) {
    uint32_t i = rd16(w + READ);
    c->r[0] = sx16(text_word(w, i));
    wr16(w + READ, i + 1);
}
uint32_t cell_at(uint32_t w, uint32_t i) {
    return w + CELLS + 2 * i;
}
void clear_queue(uint32_t queue) {
    for (uint32_t i = 0; i < 5; ++i) wr16(queue + 2 * i, 0);
}

}  // namespace

// 0606557C (canonical): one frame of the message window R4. R14 = the record, R13 = the buttons held
// on the first two pads, R12 = the buttons newly pressed; R11 and R10 hold the loops' state across the
// uploads. The modules' copies differ in three places (eng_message_variant).
void eng_message_window(sh2_ctx *c, const sh2_reloc *m, const eng_message_variant &k) {
    const uint32_t queue = bss(m, vs::MESSAGE_QUEUE);
    uint32_t w = 0, v = 0;
    push_saves(c, k.saves);
    c->r[14] = c->r[4];
    c->r[4] = 0;
    GCALL(c, k0::F_06007F2C, img(m, 0x0606558Au));
    c->r[13] = c->r[0];
    c->r[4] = 1;
    GCALL(c, k0::F_06007F2C, img(m, 0x06065594u));
    c->r[13] = (c->r[13] | c->r[0]) & 0xFFFFu;
    c->r[4] = 0;
    GCALL(c, k0::F_06007F68, img(m, 0x0606559Eu));
    c->r[12] = c->r[0];
    c->r[4] = 1;
    GCALL(c, k0::F_06007F68, img(m, 0x060655A8u));
    c->r[12] = (c->r[12] | c->r[0]) & 0xFFFFu;
    w = c->r[14];

    // Request intake: a message cancels a choice and a caption, a choice cancels a caption.
    v = rd16(queue);
    // Bit 15 marks a request not yet taken. Clearing it makes the reset happen once, while the
    // number left behind (0x8005 becomes 5) keeps the window drawn until it is zeroed.
    if (v & 0x8000u) {
        wr16(queue, v & 0x7FFFu);
        wr16(bss(m, vs::CHOICE_REQUEST), 0);
        wr16(bss(m, vs::CAPTION_REQUEST), 0);
        wr16(w + 2, 0);
    }
    v = rd16(bss(m, vs::CHOICE_REQUEST));
    if (v & 0x8000u) {
        wr16(bss(m, vs::CHOICE_REQUEST), v & 0x7FFFu);
        clear_queue(queue);
        wr16(bss(m, vs::CAPTION_REQUEST), 0);
        wr16(w + 2, 8);
    }
    v = rd16(bss(m, vs::CAPTION_REQUEST));
    if (v & 0x8000u) {
        wr16(bss(m, vs::CAPTION_REQUEST), v & 0x7FFFu);
        clear_queue(queue);
        wr16(bss(m, vs::CHOICE_REQUEST), 0);
        wr16(w + NUMBER, v & 0x7FFFu);
        wr32(w + TABLE, rd32(bss(m, vs::CAPTION_TABLE)));
        wr16(w + READ, 0);
        // A caption's text opens with X, Y and the reveal speed, so reading its cells starts at
        // halfword 3.
        wr16(w + CAPTION_X, text_word(w, 0));
        wr16(w + CAPTION_Y, text_word(w, 1));
        wr8(w + DELAY, 0);
        wr8(w + SPEED, text_word(w, 2));
        wr16(w + READ, 3);
        wr16(w + 2, 16);
    }

    switch (rd16(w + 2)) {
    case 0:
        if (rd16(queue) == 0) break;
        wr16(w + NUMBER, rd16(queue));
        wr32(w + TABLE, rd32(bss(m, vs::MESSAGE_TABLE)));
        wr16(w + READ, 0);
        wr16(w + COUNT, 0);
        next_code(c, w);
        c->r[1] = c->r[0];
        next_code(c, w);
        c->r[2] = c->r[0];  // the speaker
        wr16(w + PORTRAIT + 12, rd16(img(m, vs::PORTRAIT_X) + 2 * (c->r[1] & 0xFFFFu)));
        wr16(w + PORTRAIT + 14, 96);
        // A speaker who carries on from the message before keeps the portrait as it is, with no
        // new growth.
        if ((c->r[2] & 0xFFFFu) != rd16(w + SPEAKER)) {
            if ((c->r[2] & 0xFFFFu) == NO_PORTRAIT) {
                wr16(w + SPEAKER, 0xFFFFu);
            } else {
                // The drawing takes 16 off before each draw and scales by 0x100 less the rest, so
                // the portrait goes from 0x10 to full size in 16 drawn frames.
                wr16(w + GROW, 0x100);
                wr16(w + SPEAKER, c->r[2]);
                wr8(w + TALK_COUNT, 0);
                wr8(w + TALK_STEP, 0);
                wr8(w + EXPRESSION, 0);
                // The speaker's 14-byte slot gives at +2 the index of a 16-byte type record and at
                // +4 an offset from colour 0x400.
                c->r[3] = img(m, vs::RESOURCE_SLOTS) + 14 * (c->r[2] & 0xFFFFu);
                wr32(w + PORTRAIT + 40, rd32(bss(m, vs::OBJ_TYPE_RECORDS) + 16 * rd16(c->r[3] + 2)));
                wr16(w + PORTRAIT + 8, 0);
                c->r[4] = k0::COLOURS_BASE + 2 * (0x400u + rd16(c->r[3] + 4));
                c->r[5] = 0x420;
                c->r[6] = 15;
                GCALL(c, img(m, vs::F_06064424), img(m, 0x060656BEu));
                w = c->r[14];
            }
        }
        wr16(w + PORTRAIT + 6, rd16(w + PORTRAIT + 6) | 1u);
        wr16(w + 2, 1);
        [[fallthrough]];
    case 1: {
        // The flag is read before it is set, so bit 1 starts to cancel the delay on the frame
        // after a new press. A confirm button still held from turning the last page therefore does
        // not rush this one.
        c->r[0] = rd8(w + CONFIRMED);
        if (c->r[0] == 0 && (c->r[12] & 2u)) wr8(w + CONFIRMED, 1);
        c->r[1] = c->r[0] != 0 ? 7 : 5;
        if (c->r[13] & c->r[1]) wr8(w + DELAY, 0);
        // A glyph reloads DELAY with SPEED, so at speed 3 one appears every 4 frames. Breaks and
        // control codes leave DELAY at 0, and the next code follows one frame later.
        if (rd8(w + DELAY) != 0) {
            wr8(w + DELAY, rd8(w + DELAY) - 1);
        } else {
            // Fast-forward: the rest of the page at once.
            c->r[10] = (k.fast_on_press ? c->r[12] : c->r[13]) & 0x8000u;
            // Without fast-forward this runs once, for one code. With it, the 0 code that ends the
            // page is the sole way out, so every page must have one.
            do {
                next_code(c, w);
                c->r[1] = c->r[0] & 0xFFFFu;
                // This must come before the bit 15 test, which 0xFFFF would also pass. The break
                // takes up a cell and its glyph slot, as the drawing moves on one slot for breaks
                // too.
                if (c->r[1] == 0xFFFFu) {
                    wr16(cell_at(w, rd16(w + COUNT)), 0xFFFFu);
                    wr16(w + COUNT, rd16(w + COUNT) + 1);
                } else if (c->r[1] & 0x8000u) {
                    // A control code holds the expression in bits 8 to 14 and the speed in the low
                    // byte, where 0 keeps the old speed: 0x8305 sets expression 3 and speed 5.
                    if (c->r[1] & 0xFFu) wr8(w + SPEED, c->r[1]);
                    wr8(w + EXPRESSION, (c->r[1] >> 8) & 0x7Fu);
                    wr8(w + TALK_STEP, 0);
                } else if (c->r[1] == 0) {
                    // The end mark goes into slots COUNT and COUNT + 1. COUNT is not raised,
                    // because the drawing's cell loop must stop with its record at the first of
                    // them.
                    c->r[4] = rds16(w + COUNT);
                    c->r[5] = w + CELL;
                    GCALL(c, img(m, vs::F_06065CD8), img(m, 0x0606574Cu));
                    w = c->r[14];
                    wr16(cell_at(w, rd16(w + COUNT)), 0);
                    // The portrait frame is set once more below, then state 2 leaves it alone, so
                    // the face rests on the third frame of its expression while the page waits.
                    wr8(w + TALK_STEP, 2);
                    wr8(w + TALK_COUNT, 16);
                    wr16(w + 2, 2);
                } else {
                    // Text codes are one above the glyph number because 0 ends the page: code 1 is
                    // glyph 0.
                    c->r[11] = c->r[1] - 1;  // the glyph
                    c->r[4] = rds16(w + COUNT);
                    c->r[5] = c->r[11];
                    c->r[6] = w + CELL;
                    GCALL(c, img(m, vs::F_06065CB0), img(m, 0x06065782u));
                    w = c->r[14];
                    wr16(cell_at(w, rd16(w + COUNT)), c->r[11]);
                    wr16(w + COUNT, rd16(w + COUNT) + 1);
                    wr8(w + DELAY, rd8(w + SPEED));
                }
            } while (c->r[10] != 0 && rd16(w + 2) != 2);
        }
        // Talk animation.
        c->r[1] = 3 * rds8(w + EXPRESSION) + rds8(w + TALK_STEP);
        // Expression 2 at step 1 reads entry 7, as each expression has three entries.
        wr16(w + PORTRAIT + 8, rd16(img(m, vs::EXPRESSION_FRAMES) + 2 * c->r[1]));
        c->r[2] = rds8(w + TALK_COUNT) - 1;
        wr8(w + TALK_COUNT, c->r[2]);
        // At speed 5, steps 1 and 2 each last 6 frames, and step 0, entered with half the speed,
        // lasts 3.
        if ((int32_t)c->r[2] < 0) {
            wr8(w + TALK_COUNT, rd8(w + SPEED));
            c->r[3] = rds8(w + TALK_STEP) + 1;
            wr8(w + TALK_STEP, c->r[3]);
            if (c->r[3] == 3) {
                wr8(w + TALK_STEP, 0);
                wr8(w + TALK_COUNT, (uint32_t)((int32_t)rds8(w + SPEED) / 2));
            }
        }
        break;
    }
    case 2:
        if ((c->r[12] & 2u) == 0) break;
        wr8(w + CONFIRMED, 0);
        wr8(w + DELAY, 0);
        next_code(c, w);
        // The code after a page's 0 decides: with bit 15 set it is used up as a page marker and
        // typing resumes, otherwise the message is over.
        if ((int32_t)c->r[0] < 0) {
            wr16(w + 2, 1);
        } else {
            // With nothing queued behind it the message leaves the screen, and forgetting the
            // speaker makes the next portrait grow in again.
            if (rd16(queue + 2) == 0) {
                wr16(queue, 0);
                wr16(w + SPEAKER, 0xFFFFu);
            } else {
                // Copying upwards reads each entry before it is overwritten: 5, 6, 7, 0, 0 becomes
                // 6, 7, 0, 0, 0.
                for (uint32_t i = 0; i < 4; ++i) wr16(queue + 2 * i, rd16(queue + 2 * i + 2));
                wr16(queue + 8, 0);
            }
            // State 20 has no case, so the window rests there until the intake finds a request
            // with bit 15 set, which may be the entry just moved to the front.
            wr16(w + 2, 20);
        }
        wr16(w + COUNT, 0);
        break;
    case 8:
        wr16(w + NUMBER, rd16(bss(m, vs::CHOICE_REQUEST)));
        wr32(w + TABLE, rd32(bss(m, vs::CHOICE_TABLE)));
        wr8(w + CURSOR, 0);
        wr8(w + LAST_OPTION, 0);
        wr16(w + READ, 0);
        wr16(w + COUNT, 0);
        // Here SPEED is a countdown: for 45 frames the cursor moves but confirm is ignored, so a
        // press meant for earlier text does not answer.
        wr8(w + SPEED, 45);
        // The options still to come, bit 0 the current one.
        c->r[11] = k.signed_mask ? rds16(bss(m, vs::CHOICE_HIDDEN)) : rd16(bss(m, vs::CHOICE_HIDDEN));
        // The whole list is read in one frame. A set bit in R11 hides the current option: its
        // codes are read past but take no cell or slot.
        for (;;) {
            next_code(c, w);
            c->r[10] = c->r[0] & 0xFFFFu;
            if (c->r[10] == 0xFFFFu) {
                // The count of offered options becomes the index of the last one. With none
                // offered it wraps to 255, which reads as -1 and draws nothing.
                wr8(w + LAST_OPTION, rd8(w + LAST_OPTION) - 1);
                wr16(w + 2, 9);
                break;
            }
            if ((c->r[11] & 1u) == 0) {
                // The raw code is stored because its bit 15 tells the drawing to start a new line
                // there; the upload masks it off, so 0x8005 is glyph 4.
                wr16(cell_at(w, rd16(w + COUNT)), c->r[10]);
                if (c->r[10] == 0) {
                    wr8(w + LAST_OPTION, rd8(w + LAST_OPTION) + 1);
                } else {
                    c->r[4] = rds16(w + COUNT);
                    c->r[5] = (c->r[10] - 1) & 0x7FFFu;
                    c->r[6] = w + CELL;
                    GCALL(c, img(m, vs::F_06065CB0), img(m, 0x06065860u));
                    w = c->r[14];
                }
                wr16(w + COUNT, rd16(w + COUNT) + 1);
            }
            // The mask moves on at the end of each option, hidden or not, to stay in step with the
            // text.
            if (c->r[10] == 0) c->r[11] = k.signed_mask ? shar(c->r[11], 1) : c->r[11] >> 1;
        }
        break;
    case 9: {
        int32_t cur = (int32_t)rds8(w + CURSOR), last = (int32_t)rds8(w + LAST_OPTION);
        if (c->r[12] & 0x10u) --cur;
        if (c->r[12] & 0x20u) ++cur;
        // The cursor wraps both ways: with last 3, 4 becomes 0 and -1 becomes 3.
        if (cur > last) cur = 0;
        if (cur < 0) cur = last;
        wr8(w + CURSOR, (uint32_t)cur);
        if (rd8(w + SPEED) != 0) {
            wr8(w + SPEED, rd8(w + SPEED) - 1);
            break;
        }
        if ((c->r[12] & 2u) == 0) break;
        wr16(bss(m, vs::CHOICE_REQUEST), 0);
        c->r[1] = rd16(bss(m, vs::CHOICE_HIDDEN));
        // READ stands just past the 0xFFFF, on the first answer. Hidden options at the head of the
        // list shift the index: with cursor 0, mask 1 reads answer 1 and mask 3 answer 2.
        c->r[2] = rd16(w + READ) + (uint32_t)cur;
        if (c->r[1] & 1u) {
            c->r[2] += 1;
            if (c->r[1] & 2u) c->r[2] += 1;
        }
        if (k.keeps_answer_index) wr16(w + READ, c->r[2]);
        wr8(k0::STORY_NEXT, text_word(w, c->r[2]));
        wr16(w + 2, 20);
        break;
    }
    case 16:
        c->r[11] = 0;  // the cell array index
        c->r[10] = 0;  // the glyph slot
        wr8(w + CURSOR, 0);
        wr16(w + COUNT, 0);
        // The whole caption page is uploaded before any of it shows. Gaps and breaks take a cell
        // but no slot, so the two indices part, just as the caption drawing steps them.
        for (;;) {
            next_code(c, w);
            c->r[1] = c->r[0] & 0xFFFFu;
            wr16(cell_at(w, c->r[11]), c->r[1]);
            // The 0xFF00 has been stored as a cell as well, which is how state 17 knows the page
            // is fully revealed. The code after it is the hold time.
            if (c->r[1] == 0xFF00u) {
                next_code(c, w);
                wr8(w + HOLD, c->r[0]);
                wr16(w + 2, 17);
                break;
            }
            if (c->r[1] != 0 && c->r[1] != 0xFFFFu) {
                c->r[4] = c->r[10];
                // Caption codes are glyph numbers as they stand, without the one taken off in
                // messages and choices.
                c->r[5] = c->r[1];
                c->r[6] = w + CELL;
                GCALL(c, img(m, vs::F_06065CB0), img(m, 0x06065954u));
                w = c->r[14];
                c->r[10] += 1;
            }
            c->r[11] += 1;
        }
        break;
    case 17:
        if (rd8(w + DELAY) == 0) {
            if (rd16(cell_at(w, rd16(w + COUNT))) == 0xFF00u) {
                wr16(w + 2, 18);
            } else {
                wr16(w + COUNT, rd16(w + COUNT) + 1);
                wr8(w + DELAY, rd8(w + SPEED));
            }
        } else {
            wr8(w + DELAY, rd8(w + DELAY) - 1);
        }
        break;
    case 18:
        // The count drops before the test, so a hold of 0 wraps to 255 and lasts 256 frames.
        wr8(w + HOLD, rd8(w + HOLD) - 1);
        if (rd8(w + HOLD) == 0) {
            wr8(k0::SPRITE_RATIO, 0);
            wr8(w + CURSOR, 1);
            wr16(w + 2, 19);
        }
        break;
    case 19:
        // HOLD arrives here as 0 and now counts up, so the ratio runs from 0 to 31 over 32 frames.
        wr8(k0::SPRITE_RATIO, rd8(w + HOLD));
        wr8(w + HOLD, rd8(w + HOLD) + 1);
        if (rd8(w + HOLD) == 32) {
            // A second 0xFF00 ends the caption. Any other code is left unread as the first cell of
            // the next page, which keeps the position and speed.
            if (text_word(w, rd16(w + READ)) == 0xFF00u) {
                wr16(bss(m, vs::CAPTION_REQUEST), 0);
                wr16(w + 2, 20);
            } else {
                wr16(w + 2, 16);
            }
        }
        break;
    default: break;
    }

    // Drawing.
    if (rd16(queue) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06065D14), img(m, 0x06065A40u));
    }
    if (rd16(bss(m, vs::CHOICE_REQUEST)) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06065E34), img(m, 0x06065A50u));
    }
    c->r[4] = c->r[14];
    if (rd16(bss(m, vs::CAPTION_REQUEST)) != 0) {
        // The saved registers must be restored before this jump, since control does not come back
        // here afterwards.
        pop_saves(c, k.saves);
        GJUMP(c, img(m, vs::F_06065F46));
    }
    pop_saves(c, k.saves);
    RTS(c);
}
