/* Host build of a test program: the result words go to standard output, big-endian. */
#include <stdio.h>

int run(unsigned *out);

int main(void) {
    unsigned out[64];
    int n = run(out);
    for (int i = 0; i < n; ++i) {
        unsigned char b[4] = {(unsigned char)(out[i] >> 24), (unsigned char)(out[i] >> 16),
                              (unsigned char)(out[i] >> 8), (unsigned char)out[i]};
        if (fwrite(b, 1, 4, stdout) != 4) return 1;
    }
    return 0;
}
