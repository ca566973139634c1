// The two message formats of the game (dialogue and ending): how far a disc message reaches, and a
// translated text encoded into a message of the same format, re-wrapped to the text box.
#include <stdio.h>
#include <string.h>

#include "features/ft.h"
#include "platform/text/bv_text.h"
#include "runtime/sh2.h"

namespace {

// Measures guest messages and writes translated ones in the same form. Encoding goes from text to
// tokens, from tokens to units in g_units, through rewrap into g_wrapped, and then as 16-bit words
// into ft_encoded. The two formats differ in their codes: dialogue ends pages and messages with 0,
// so its glyphs are stored plus 1, while the ending uses 0 as a space and 0xFF00 to open a pause
// or the end. The work areas are shared, so one message must be finished before the next begins.
enum { U_GLYPH, U_SPACE, U_CONTROL, U_BREAK };
// One element that wrapping can't split: n words in w, with a class that tells rewrap whether it
// takes a column.
struct unit {
    uint16_t w[3];
    uint8_t n, cls;
};
constexpr int MAX_UNITS = 4096;

struct unit_list {
    unit u[MAX_UNITS];
    int n;
    // A unit past the limit is dropped and n stays the same, which is how rewrap sees that it
    // wasn't stored.
    void add(unit x) {
        if (n < MAX_UNITS) u[n++] = x;
    }
};

// Static work areas: the encoders run on the main thread only.
ft_token g_tokens[FT_MAX_TOKENS];
unit_list g_units, g_wrapped;

unit mk(uint32_t w, uint8_t cls) {
    return unit{{(uint16_t)w, 0, 0}, 1, cls};
}

// Re-wrapping to W columns: the result in g_wrapped; the number of re-wrapped lines.
int rewrap(const unit_list &in, int W) {
    g_wrapped.n = 0;
    int count = 0, last_space = -1, wrapped = 0;
    for (int i = 0; i < in.n; ++i) {
        unit u = in.u[i];
        if (u.cls == U_BREAK) {
            g_wrapped.add(u);
            count = 0;
            last_space = -1;
            continue;
        }
        bool col = u.cls == U_GLYPH || u.cls == U_SPACE;
        if (col && count + 1 > W) {
            ++wrapped;
            // A space that would overflow becomes the break itself, so the new line doesn't start
            // with a blank.
            if (u.cls == U_SPACE) {
                g_wrapped.add(mk(0xFFFF, U_BREAK));
                count = 0;
                last_space = -1;
                continue;
            }
            // No space on this line: the word is longer than the line and is cut before this
            // glyph.
            if (last_space < 0) {
                g_wrapped.add(mk(0xFFFF, U_BREAK));
                count = 0;
            } else {
                // Turns the last space into the break and recounts what follows it, as those
                // glyphs now open the new line.
                g_wrapped.u[last_space] = mk(0xFFFF, U_BREAK);
                count = 0;
                for (int k = last_space + 1; k < g_wrapped.n; ++k)
                    if (g_wrapped.u[k].cls == U_GLYPH || g_wrapped.u[k].cls == U_SPACE) ++count;
                last_space = -1;
            }
        }
        int at = g_wrapped.n;
        g_wrapped.add(u);
        if (col) ++count;
        // The index is kept only if the space was really stored; in a full list it would point
        // past the end.
        if (u.cls == U_SPACE && at < g_wrapped.n) last_space = at;
    }
    return wrapped;
}

struct out_buf {
    ft_encoded *e;
    // Words past the capacity are dropped and flagged in overflow, so the caller can tell that the
    // message is incomplete.
    void put(uint32_t w) {
        if (e->n < FT_OUT_WORDS)
            e->w[e->n++] = (uint16_t)w;
        else
            e->overflow = true;
    }
};

void dialogue_unit(const ft_token &t, int slot, unit_list &ul) {
    switch (t.type) {
    // Plus 1 because the word 0 ends a page in this format; glyph 0 becomes 1, the same word as
    // the space below.
    case TK_CHAR: ul.add(mk((uint32_t)moji_glyph_l(slot, (uint32_t)t.value) + 1, U_GLYPH)); break;
    case TK_SPACE: ul.add(mk(1, U_SPACE)); break;
    case TK_NEWLINE: ul.add(mk(0xFFFF, U_BREAK)); break;
    case TK_ES: ul.add(mk((uint32_t)t.value, U_CONTROL)); break;
    case TK_RAW: {
        uint32_t w = (uint32_t)t.value & 0xFFFF;
        // A raw 0 would end the page early, so it is dropped.
        if (!w) break;
        ul.add(mk(w, w == 0xFFFF ? U_BREAK : (w & 0x8000) ? U_CONTROL : U_GLYPH));
        break;
    }
    case TK_GLYPH: ul.add(mk((uint32_t)t.value + 1, U_GLYPH)); break;
    default: break;  // page (handled by the caller), pause, end
    }
}

}  // namespace

// Returns the address just past the message's closing 0, or 0 if the two header words are out of
// range or no end is found within 4000 steps.
uint32_t ft_extent_dialogue(uint32_t m) {
    if (sh2_bus_rd16(m) > 15 || sh2_bus_rd16(m + 2) > 127) return 0;
    uint32_t a = m + 4;
    for (int step = 0; step < 4000; ++step) {
        uint32_t w = sh2_bus_rd16(a);
        if (w != 0) {
            a += 2;
            continue;
        }
        // A 0 followed by a word with the top bit set, such as the pair 0x0000 0xFFFF, is a page
        // change and not the end.
        if (sh2_bus_rd16(a + 2) & 0x8000) {
            a += 4;
            continue;
        }
        return a + 2;
    }
    return 0;
}

// Returns the address past the closing 0xFF00, v, 0xFF00, or 0 when none is found. 0xFF00 followed
// by a value and some other word is a pause and is stepped over.
uint32_t ft_extent_ending(uint32_t m) {
    uint32_t a = m + 6;
    for (int step = 0; step < 6000; ++step) {
        uint32_t w = sh2_bus_rd16(a);
        if (w == 0xFF00) {
            if (sh2_bus_rd16(a + 4) == 0xFF00) return a + 6;
            a += 4;
            continue;
        }
        a += 2;
    }
    return 0;
}

// Copies the two header words from the guest message at m, then encodes page by page. A page that
// is too long is split, and pages_added counts those splits. Empty text still gives one empty page
// and the terminator.
void ft_encode_dialogue(const char *key, const char *text, uint32_t m, int slot, ft_encoded *e) {
    e->n = 0;
    e->rewrapped = e->pages_added = 0;
    e->overflow = false;
    out_buf o{e};
    o.put(sh2_bus_rd16(m));
    o.put(sh2_bus_rd16(m + 2));
    int nt = tokenize(text, g_tokens, key);
    int start = 0;
    bool first_page = true;
    for (;;) {
        int end = start;
        while (end < nt && g_tokens[end].type != TK_PAGE) ++end;
        g_units.n = 0;
        for (int i = start; i < end; ++i) dialogue_unit(g_tokens[i], slot, g_units);
        e->rewrapped += rewrap(g_units, 35);
        if (!first_page) {
            o.put(0x0000);
            o.put(0xFFFF);
        }
        first_page = false;
        // Lines of the page, split at the line breaks.
        int lines = 0, cost = 0, i = 0;
        for (;;) {
            int j = i, n = 0;
            while (j < g_wrapped.n && g_wrapped.u[j].cls != U_BREAK) {
                if (g_wrapped.u[j].cls == U_GLYPH || g_wrapped.u[j].cls == U_SPACE) ++n;
                ++j;
            }
            if (lines == 0) {
                lines = 1;
                cost = n;
            } else if (lines == 6 || cost + n + 1 >= 157) {
                o.put(0x0000);
                o.put(0xFFFF);
                ++e->pages_added;
                lines = 1;
                cost = n;
            } else {
                o.put(0xFFFF);
                cost += n + 1;
                ++lines;
            }
            // Dialogue units have just one word each, so w[0] is the whole unit.
            for (int k = i; k < j; ++k) o.put(g_wrapped.u[k].w[0]);
            if (j >= g_wrapped.n) break;
            i = j + 1;
        }
        if (end >= nt) break;
        start = end + 1;
    }
    // The second 0 has no top bit, so ft_extent_dialogue reads the first as the end whatever lies
    // behind the message.
    o.put(0x0000);
    o.put(0x0000);
    if (e->rewrapped || e->pages_added)
        fprintf(stderr, "[text] %s: %d line(s) re-wrapped, %d page(s) added\n", bv_text_shown(key).c_str(),
                e->rewrapped, e->pages_added);
}

// Keeps the three header words at m and wraps to 34 columns. Text after an end token is ignored;
// without one the closing value is 120.
void ft_encode_ending(const char *key, const char *text, uint32_t m, int slot, ft_encoded *e) {
    e->n = 0;
    e->pages_added = 0;
    e->overflow = false;
    out_buf o{e};
    for (int i = 0; i < 3; ++i) o.put(sh2_bus_rd16(m + 2u * (uint32_t)i));
    int nt = tokenize(text, g_tokens, key);
    g_units.n = 0;
    uint32_t v = 120;
    for (int i = 0; i < nt; ++i) {
        const ft_token &t = g_tokens[i];
        if (t.type == TK_END) {
            v = (uint32_t)t.value;
            break;
        }
        switch (t.type) {
        case TK_CHAR: g_units.add(mk((uint32_t)moji_glyph_l(slot, (uint32_t)t.value), U_GLYPH)); break;
        case TK_SPACE: g_units.add(mk(0, U_SPACE)); break;
        case TK_NEWLINE: g_units.add(mk(0xFFFF, U_BREAK)); break;
        case TK_RAW:
            if ((uint32_t)t.value & 0xFFFF) g_units.add(mk((uint32_t)t.value, U_GLYPH));
            break;
        case TK_GLYPH: g_units.add(mk((uint32_t)t.value, U_GLYPH)); break;
        // Classed as a break because the text after a pause starts counting columns afresh.
        case TK_PAUSE: g_units.add(unit{{0xFF00, (uint16_t)t.value, 0}, 2, U_BREAK}); break;
        default: break;
        }
    }
    const unit term{{0xFF00, (uint16_t)v, 0xFF00}, 3, U_BREAK};
    if (g_units.n == MAX_UNITS) --g_units.n;  // the terminator always ends the message
    g_units.add(term);
    e->rewrapped = rewrap(g_units, 34);
    // The breaks added by rewrap can fill the list and push the terminator out, so it is written
    // again over the last unit.
    if (g_wrapped.n == MAX_UNITS) g_wrapped.u[MAX_UNITS - 1] = term;
    for (int i = 0; i < g_wrapped.n; ++i)
        for (int k = 0; k < g_wrapped.u[i].n; ++k) o.put(g_wrapped.u[i].w[k]);
    if (e->rewrapped)
        fprintf(stderr, "[text] %s: %d line(s) re-wrapped\n", bv_text_shown(key).c_str(), e->rewrapped);
}
