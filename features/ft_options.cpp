// The "PC Options" page inside OPTION.BIN's options screen: the game's own options sub-screen run with
// its title replaced and its ten rows drawn and changed natively; and the texts of its update rows.
#include <stdio.h>
#include <string.h>

#include "features/ft.h"
#include "host/bv_host.h"
#include "machine/hle_cpu.h"
#include "runtime/sh2.h"
#include "settings/bv_port.h"

// Replaces the entry routine and the ten row routines of OPTION.BIN. option_main runs the guest's
// menu and sub-screens in a loop, and its fifth choice goes to pc_page. That sets port_mode and
// runs the guest's ordinary options sub-screen, so the row hooks draw and change the settings in
// bv_port through port_row instead of running the guest's own code. port_mode must be 0 again
// afterwards, because the first menu choice uses the same sub-screen and hooks. The settings are
// saved when the page closes.
uint8_t port_mode;

// Indexed by message and then by language, in the order msg_col returns. The row numbers are
// written out in update_text and row_text, so a new message belongs at the end.
const char *const msgs[16][5] = {
    {"NO HD PACK", "PACK HD NO INSTALADO", "PAS DE PACK HD", "KEIN HD-PAKET", "PACK HD ASSENTE"},
    {"COMING SOON", "PROXIMAMENTE", "BIENTOT", "DEMNACHST", "PROSSIMAMENTE"},
    {"UPDATE GAME", "ACTUALIZAR JUEGO", "MAJ DU JEU", "SPIEL-UPDATE", "AGGIORNA GIOCO"},
    {"HD PACK", "PACK HD", "PACK HD", "HD-PAKET", "PACK HD"},
    {"CHECK", "BUSCAR", "RECHERCHER", "SUCHEN", "CERCA"},
    {"CHECKING...", "BUSCANDO...", "RECHERCHE...", "SUCHE...", "RICERCA..."},
    {"UP TO DATE", "AL DIA", "A JOUR", "AKTUELL", "AGGIORNATO"},
    {"INSTALL", "INSTALAR", "INSTALLER", "INSTALLIEREN", "INSTALLA"},
    {"UPDATE TO", "ACTUALIZAR A", "MAJ VERS", "UPDATE AUF", "AGGIORNA A"},
    {"DOWNLOADING", "DESCARGANDO", "TELECHARGEMENT", "LADE", "SCARICO"},
    {"READY: RESTART", "LISTO: REINICIA", "PRET: REDEMARRER", "BEREIT: NEUSTART", "PRONTO: RIAVVIA"},
    {"INSTALLED", "INSTALADO", "INSTALLE", "INSTALLIERT", "INSTALLATO"},
    {"ERROR", "ERROR", "ERREUR", "FEHLER", "ERRORE"},
    {"NO CONNECTION", "SIN CONEXION", "HORS LIGNE", "OFFLINE", "NON IN LINEA"},
    {"NOT AVAILABLE", "NO DISPONIBLE", "INDISPONIBLE", "NICHT VERFUGBAR", "NON DISPONIBILE"},
    {"UPDATE THE GAME", "ACTUALIZA EL JUEGO", "METTRE A JOUR LE JEU", "SPIEL AKTUALISIEREN",
     "AGGIORNA IL GIOCO"},
};

static const char GAME_VERSION[] = "0.1.0";

// Sign extension as the SH-2 does on byte loads: 0xFF becomes 0xFFFFFFFF.
static uint32_t sx8(uint32_t v) {
    return (uint32_t)(int32_t)(int8_t)(uint8_t)v;
}
static uint32_t sx16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)(uint16_t)v;
}

// A language outside 0 to 4 falls back to column 0, English, which keeps the table index in range.
static int msg_col(void) {
    return bv_port.language >= 0 && bv_port.language <= 4 ? bv_port.language : 0;
}

// Writes the text of update row 0 (the game) or 1 (the HD pack) into buf, which needs 48 bytes.
// The result is upper case and at most 36 characters long.
void update_text(int row, char *buf) {
    ft_upd_status s;
    memset(&s, 0, sizeof s);
    ft_upd.status(row, &s);
    // Ends both strings by force, so the formatting below can't read past their arrays.
    s.version[sizeof s.version - 1] = 0;
    s.detail[sizeof s.detail - 1] = 0;
    int c = msg_col();
    const char *N = msgs[row == 0 ? 2 : 3][c];
    // An unknown total of 0 gives 0 percent instead of a division by zero.
    unsigned p = s.total ? (unsigned)(s.done * 100 / s.total) : 0;
    const size_t n = 48;
    switch (s.state) {
    case 0: snprintf(buf, n, "%s  %s", N, msgs[14][c]); break;
    case 1: snprintf(buf, n, "%s  %s", N, msgs[4][c]); break;
    case 2: snprintf(buf, n, "%s  %s", N, msgs[5][c]); break;
    case 3:
        if (row == 0)
            snprintf(buf, n, "%s  %s V%s", N, msgs[6][c], GAME_VERSION);
        else
            snprintf(buf, n, "%s  %s", N, msgs[6][c]);
        break;
    case 4:
        if (row == 1 && !bv_hd_available())
            snprintf(buf, n, "%s: %s", N, msgs[7][c]);
        else
            snprintf(buf, n, "%s: %s V%s", N, msgs[8][c], s.version);
        break;
    case 5:
        // Below 100 MB only the percentage is shown. For 150 of 200 MB the text is "HD PACK 75%
        // 150/200 MB"; shifting by 20 turns bytes into MB.
        if (s.total < 104857600ull)
            snprintf(buf, n, "%s  %s %u%%", N, msgs[9][c], p);
        else
            snprintf(buf, n, "%s %u%%  %llu/%llu MB", N, p, (unsigned long long)(s.done >> 20),
                     (unsigned long long)(s.total >> 20));
        break;
    case 6: snprintf(buf, n, "%s  %s", N, msgs[s.restart ? 10 : 11][c]); break;
    case 7: snprintf(buf, n, "%s  %s %s", N, msgs[12][c], s.detail); break;
    case 8: snprintf(buf, n, "%s  %s", N, msgs[13][c]); break;
    case 9: snprintf(buf, n, "%s: %s", N, msgs[15][c]); break;
    default: buf[0] = 0; break;
    }
    // Keeps codes 0x20 to 0x5F: lower case is raised, and everything else becomes a blank, so a
    // two-byte UTF-8 letter leaves two blanks.
    for (char *q = buf; *q; ++q) {
        unsigned char ch = (unsigned char)*q;
        if (ch >= 'a' && ch <= 'z')
            *q = (char)(ch - 32);
        else if (ch < 0x20 || ch > 0x5F)
            *q = ' ';
    }
    // 36 characters of 8 pixels are 288, the width of the bar that port_row draws around x.
    if (strlen(buf) > 36) buf[36] = 0;
}

// 16-bit text codes of the kernel's font: a blank is 0, every other character its ASCII code.
static void put_text16(uint32_t at, const char *s, int max) {
    int i = 0;
    for (; s[i] && i < max; ++i) sh2_bus_wr16(at + 2u * (uint32_t)i, s[i] == ' ' ? 0 : (uint8_t)s[i]);
    sh2_bus_wr16(at + 2u * (uint32_t)i, 0xFFFF);
}

static const char *page_title(void) {
    return bv_port.language == 1 ? "Ajustes PC" : "PC Options";
}

static void call(sh2_ctx *c, uint32_t addr) {
    hle_guest_call(c, addr);
}

// The PC page: the options sub-screen with the page's rows. Returns the sub-screen's R0.
static uint32_t pc_page(sh2_ctx *c, uint8_t all_entries) {
    // 22 bytes are the 10 title characters plus the end word, exactly what put_text16 overwrites
    // below.
    uint8_t title[22];
    for (int i = 0; i < 22; ++i) title[i] = (uint8_t)sh2_bus_rd8(0x06065780u + (uint32_t)i);
    uint32_t rows78 = sh2_bus_rd8(0x0601D7CEu);
    sh2_bus_wr8(0x0601D7CEu, 1);
    sh2_bus_wr8(0x0601D6C0u, 0);
    for (int row = 0; row < 2; ++row) {
        ft_upd_status s;
        memset(&s, 0, sizeof s);
        ft_upd.status(row, &s);
        // A row in state 1, whose text offers a check, starts that check as the page opens.
        if (s.state == 1) ft_upd.check(row);
    }
    put_text16(0x06065780u, page_title(), 10);
    // Must surround only this call: while it is 1 the row hooks draw the PC rows.
    port_mode = 1;
    call(c, 0x060606B0u);
    port_mode = 0;
    // Read at once, before anything further could change the register; option_main uses it to
    // decide whether to leave.
    uint32_t r0 = c->r[0];
    for (int i = 0; i < 22; ++i) sh2_bus_wr8(0x06065780u + (uint32_t)i, title[i]);
    sh2_bus_wr8(0x0601D7CEu, rows78);
    sh2_bus_wr8(0x0601D6C0u, all_entries);
    bv_port_save();
    return r0;
}

// Stands in for the module's entry routine. It keeps R8 to R14 and the return address for its
// caller, puts the result in R0 and returns by setting next to the saved PR.
void option_main(sh2_ctx *c) {
    uint32_t saved[7], pr = c->pr;
    memcpy(saved, &c->r[8], sizeof saved);
    c->r[4] = 0x25C08000u;
    call(c, 0x0600A3E0u);
    c->r[4] = 0x060E4000u;
    call(c, 0x0600A048u);
    c->r[4] = 0x06065678u;
    c->r[5] = 320;
    c->r[6] = 224;
    call(c, 0x06007128u);
    uint32_t result = 0;
    for (;;) {
        // Written again on each turn, since the language may have changed on the PC page.
        put_text16(0x06065732u, page_title(), 20);
        sh2_bus_wr32(0x06065778u, 0x06065732u);
        // The byte is 1 only during the menu call. Its old value goes back before a sub-screen
        // runs, and is handed to pc_page, which changes it again.
        uint8_t all_entries = (uint8_t)sh2_bus_rd8(0x0601D6C0u);
        sh2_bus_wr8(0x0601D6C0u, 1);
        call(c, 0x060600F0u);
        sh2_bus_wr8(0x0601D6C0u, all_entries);
        // Only the low 16 bits are judged. 0 and -1 leave the screen, 1 to 5 open a sub-screen,
        // and other values show the menu again.
        int16_t r = (int16_t)c->r[0];
        if (r == 0 || r == -1) {
            result = (uint32_t)(int32_t)r;
            break;
        }
        uint32_t sub;
        if (r == 1)
            call(c, 0x060606B0u), sub = c->r[0];
        else if (r == 2)
            call(c, 0x06061754u), sub = c->r[0];
        else if (r == 3) {
            c->r[4] = sx8(sh2_bus_rd8(0x0606F684u));
            call(c, 0x06062EB4u);
            sub = c->r[0];
        } else if (r == 4)
            call(c, 0x060644B8u), sub = c->r[0];
        else if (r == 5)
            sub = pc_page(c, all_entries);
        else
            continue;
        // A sub-screen that returns -1 in its low half closes the whole options screen; other
        // results lead back to the menu.
        if ((sub & 0xFFFF) == 0xFFFF) {
            result = 0xFFFFFFFFu;
            break;
        }
    }
    memcpy(&c->r[8], saved, sizeof saved);
    c->r[0] = result;
    c->next = pr;
}

static const char *on_off(int v) {
    bool es = bv_port.language == 1;
    return v ? (es ? "SI" : "ON") : (es ? "NO" : "OFF");
}

// Changes the setting of row n by d, which is 1 or -1. Row 9 has no setting and falls through to
// the default.
static void change_row(int n, int d) {
    switch (n) {
    case 0: {
        int cnt = bv_res_count();
        // Also guards the modulo below against a count of 0.
        if (cnt <= 0) return;
        // Adding cnt keeps the sum from going negative: with 5 entries, going back from 0 gives (0
        // - 1 + 5) % 5 = 4.
        bv_port.resolution = (bv_port.resolution + d + cnt) % cnt;
        // The scale follows from the resolution, so both are updated before the change is
        // announced.
        bv_port.scale = bv_res_scale(bv_port.resolution);
        bv_port_changed();
        break;
    }
    case 1:
        bv_port.widescreen = (bv_port.widescreen + d + 3) % 3;
        bv_port_changed();
        break;
    case 2: {
        int cnt = hle_text_lang_count(), before = bv_port.language;
        // Steps over languages that aren't available. After cnt steps it is back where it began,
        // so the loop ends even with no other choice, and nothing is reported.
        for (int i = 0; i < cnt; ++i) {
            bv_port.language = (bv_port.language + d + cnt) % cnt;
            if (hle_text_lang_available(bv_port.language)) break;
        }
        if (bv_port.language != before) ft_upd.language_changed(bv_port.language == 1);
        break;
    }
    case 3:
        // Without the pack the row shows a message instead of a value, and the stored setting is
        // left alone.
        if (bv_hd_available()) bv_port.hd_textures ^= 1, bv_port_changed();
        break;
    case 4:
        if (bv_hd_chars_available()) bv_port.hd_characters ^= 1, bv_port_changed();
        break;
    case 5: bv_port.fullscreen ^= 1, bv_port_changed(); break;
    case 6: bv_port.vsync ^= 1, bv_port_changed(); break;
    case 7:
    case 8: {
        ft_upd_status s;
        memset(&s, 0, sizeof s);
        ft_upd.status(n - 7, &s);
        // Check again when idle, up to date, after an error or without a connection; start when an
        // update is offered. In the other states, such as a running download, the key does
        // nothing.
        if (s.state == 1 || s.state == 3 || s.state == 7 || s.state == 8)
            ft_upd.check(n - 7);
        else if (s.state == 4)
            ft_upd.start(n - 7);
        break;
    }
    default: break;
    }
}

// Builds the text of row n in buf, which needs 48 bytes. Row 9 gets an empty string.
static void row_text(int n, char *buf) {
    bool es = bv_port.language == 1;
    int c = msg_col();
    const size_t sz = 48;
    switch (n) {
    case 0: {
        int32_t w = 0, h = 0;
        bv_res_size(bv_port.resolution, &w, &h);
        // A width of 0 marks the entry for the original resolution, which has no size to print.
        if (w == 0)
            snprintf(buf, sz, "%s %s", es ? "RESOLUCION" : "RESOLUTION", "ORIGINAL KELDAR");
        else
            snprintf(buf, sz, "%s %dX%d", es ? "RESOLUCION" : "RESOLUTION", (int)w, (int)h);
        break;
    }
    case 1: {
        const char *v = bv_port.widescreen == 1 ? "16:9" : bv_port.widescreen == 2 ? "16:10" : on_off(0);
        snprintf(buf, sz, "%s %s", es ? "PANORAMICO" : "WIDESCREEN", v);
        break;
    }
    case 2:
        snprintf(buf, sz, "%s %s", es ? "IDIOMA" : "LANGUAGE", hle_text_lang_name(bv_port.language));
        break;
    case 3:
        snprintf(buf, sz, "%s %s", es ? "TEXTURAS HD" : "HD TEXTURES",
                 bv_hd_available() ? on_off(bv_port.hd_textures) : msgs[0][c]);
        break;
    case 4:
        // Two different reasons for a missing value: no pack at all, or a pack without characters.
        snprintf(buf, sz, "%s %s", es ? "PERSONAJES HD" : "HD CHARACTERS",
                 !bv_hd_available()         ? msgs[0][c]
                 : !bv_hd_chars_available() ? msgs[1][c]
                                            : on_off(bv_port.hd_characters));
        break;
    case 5:
        snprintf(buf, sz, "%s %s", es ? "PANTALLA COMPLETA" : "FULL SCREEN", on_off(bv_port.fullscreen));
        break;
    case 6: snprintf(buf, sz, "%s %s", es ? "SINCRONIA VERTICAL" : "VSYNC", on_off(bv_port.vsync)); break;
    case 7:
    case 8: update_text(n - 7, buf); break;
    default: buf[0] = 0; break;
    }
}

// Draws s through guest code. The text is copied to guest memory first, as the guest measures it
// there; x_of_len then turns that length into the x stored in the record.
static void draw_text8(sh2_ctx *c, uint32_t rec, uint32_t text, const char *s,
                       uint32_t x_of_len(uint32_t, uint32_t), uint32_t x) {
    size_t len = strlen(s);
    // Runs up to and including len, so the closing zero is copied too.
    for (size_t i = 0; i <= len; ++i) sh2_bus_wr8(text + (uint32_t)i, (uint8_t)s[i]);
    c->r[4] = text;
    call(c, 0x0600A49Cu);
    sh2_bus_wr16(rec, x_of_len(x, c->r[0]));
    sh2_bus_wr32(rec + 8, text);
    c->r[4] = rec;
    call(c, 0x0600A422u);
}
// Half of 8 pixels per character: 20 characters around x = 160 start at 80.
static uint32_t centred(uint32_t x, uint32_t len) {
    return x - 4 * len;
}
// Ends at pixel 304 whatever x is: the 6 characters of the version start at 256.
static uint32_t right_aligned(uint32_t, uint32_t len) {
    return 304 - 8 * len;
}

// Replaces one guest row routine on the PC page. R4 points to the row's record t: its state is at
// t + 2, its position at t + 8 and t + 10, the text record at t + 12 and the text itself at t +
// 48.
void port_row(sh2_ctx *c, int n) {
    uint32_t t = c->r[4], pr = c->pr, saved[8];
    memcpy(saved, &c->r[8], sizeof saved);
    // First call for this row: fills the parts of the text record that stay the same, including
    // its y, and moves the state to 1.
    if (sh2_bus_rd16(t + 2) == 0) {
        sh2_bus_wr16(t + 14, sh2_bus_rd16(t + 10));
        sh2_bus_wr16(t + 18, 0);
        sh2_bus_wr16(t + 16, 1);
        sh2_bus_wr16(t + 2, 1);
    }
    if (sh2_bus_rd16(t + 2) != 1) {
        c->next = pr;
        return;
    }
    uint32_t x = sx16(sh2_bus_rd16(t + 8)), y = sx16(sh2_bus_rd16(t + 10));
    // Only the row under the cursor reads the keys and gets the bar. The change comes before
    // row_text, so the new value is drawn in this same call.
    if (sh2_bus_rd16(0x0606F6D4u) == (uint32_t)n) {
        c->r[4] = 12;
        call(c, 0x06007F68u);
        uint32_t pressed = c->r[0];
        if (pressed & 0xC0u) {
            c->r[4] = 0;
            call(c, 0x060084E4u);
            // Bit 0x40 steps back and 0x80 forward; if both are set, back wins.
            change_row(n, (pressed & 0x40u) ? -1 : 1);
        }
        // The rectangle is passed by address, so its four 16-bit words need guest memory. 16 bytes
        // are taken from the guest stack and given back after the call.
        c->r[15] -= 16;
        uint32_t sp = c->r[15];
        sh2_bus_wr16(sp, x - 144);
        sh2_bus_wr16(sp + 2, y - 2);
        sh2_bus_wr16(sp + 4, x + 144);
        sh2_bus_wr16(sp + 6, y + 10);
        c->r[4] = sp;
        c->r[5] = 64;
        c->r[6] = 19;
        call(c, 0x06005E26u);
        c->r[15] = sp + 16;
    }
    char buf[48];
    row_text(n, buf);
    draw_text8(c, t + 12, t + 48, buf, centred, x);
    // Row 6 also draws the version line at y = 188. Its record at t + 96 starts right after the 48
    // bytes kept for the row text.
    if (n == 6) {
        sh2_bus_wr16(t + 98, 188);
        sh2_bus_wr16(t + 100, 1);
        sh2_bus_wr16(t + 102, 0);
        draw_text8(c, t + 96, t + 108, "V0.1.0", right_aligned, 0);
    }
    memcpy(&c->r[8], saved, sizeof saved);
    c->next = pr;
}

namespace {
// Indexed by row number, not sorted by address: the order must match the cases in change_row and
// row_text.
constexpr uint32_t ROW_ADDR[10] = {0x06060DA4u, 0x06061236u, 0x06061328u, 0x06060E8Eu, 0x06060F6Cu,
                                   0x06061048u, 0x06061124u, 0x06061400u, 0x060614DCu, 0x060615B8u};
// An override receives only the context, so the row number is built into the function itself.
// Outside the PC page it runs the guest's own routine at the same address.
template <int N> void row(sh2_ctx *c) {
    if (port_mode == 1)
        port_row(c, N);
    else
        ft_run_orig(c, ROW_ADDR[N]);
}
}  // namespace

// Registers the entry routine and the ten rows for OPTION.BIN. The null entry closes the table,
// which is static and so outlives this call.
void hle_options_install(void) {
    static const sh2_module_override t[] = {
        {"OPTION.BIN", 0x06060000u, option_main}, {"OPTION.BIN", ROW_ADDR[0], row<0>},
        {"OPTION.BIN", ROW_ADDR[1], row<1>},      {"OPTION.BIN", ROW_ADDR[2], row<2>},
        {"OPTION.BIN", ROW_ADDR[3], row<3>},      {"OPTION.BIN", ROW_ADDR[4], row<4>},
        {"OPTION.BIN", ROW_ADDR[5], row<5>},      {"OPTION.BIN", ROW_ADDR[6], row<6>},
        {"OPTION.BIN", ROW_ADDR[7], row<7>},      {"OPTION.BIN", ROW_ADDR[8], row<8>},
        {"OPTION.BIN", ROW_ADDR[9], row<9>},      {nullptr, 0, nullptr}};
    sh2_override_module_table(t);
}
