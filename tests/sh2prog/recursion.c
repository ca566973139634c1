/* Recursion: deep and wide call trees, mutual recursion, a recursive sort. */

__attribute__((noinline)) static unsigned fib(unsigned n) {
    return n < 2 ? n : fib(n - 1) + fib(n - 2);
}

__attribute__((noinline)) static unsigned ack(unsigned m, unsigned n) {
    if (m == 0) return n + 1;
    if (n == 0) return ack(m - 1, 1);
    /* The inner call has to finish first, since its result is the outer call's second argument.
       For m = 2 the function equals 2n + 3, so ack(2, 9) is 21. */
    return ack(m - 1, ack(m, n - 1));
}

static unsigned moves;
__attribute__((noinline)) static void hanoi(int n, int from, int to, int via) {
    if (n == 0) return;
    hanoi(n - 1, from, via, to);
    /* Each move adds a value that depends on its pegs, such as 6 for 1 to 3, so wrong peg order
       shows in the total as well as a wrong count. */
    moves += (unsigned)(from * 3 + to);
    hanoi(n - 1, via, to, from);
}

static int is_odd(unsigned n);
__attribute__((noinline)) static int is_even(unsigned n) {
    return n == 0 ? 1 : is_odd(n - 1);
}
__attribute__((noinline)) static int is_odd(unsigned n) {
    return n == 0 ? 0 : is_even(n - 1);
}

static int data[300];
__attribute__((noinline)) static void quicksort(int *a, int lo, int hi) {
    if (lo >= hi) return;
    /* The pivot is held by value because the swaps may move its element. */
    int p = a[(lo + hi) / 2], i = lo, j = hi;
    while (i <= j) {
        while (a[i] < p) ++i;
        while (a[j] > p) --j;
        /* The scans may have crossed. Stepping both indexes after a swap, even of equal values,
           guarantees progress. */
        if (i <= j) {
            int t = a[i];
            a[i] = a[j];
            a[j] = t;
            ++i;
            --j;
        }
    }
    quicksort(a, lo, j);
    quicksort(a, i, hi);
}

int run(unsigned *out) {
    out[0] = fib(21);
    out[1] = ack(2, 9);
    moves = 0;
    hanoi(12, 1, 3, 2);
    out[2] = moves;
    /* 501 is not even and 777 is odd, so the word is 0 + 2 = 2. */
    out[3] = (unsigned)is_even(501) + 2u * (unsigned)is_odd(777);
    unsigned s = 3;
    for (int i = 0; i < 300; ++i) {
        s = s * 22695477u + 1;
        data[i] = (int)(s >> 8) - 0x400000;
    }
    quicksort(data, 0, 299);
    unsigned h = 0, ordered = 1;
    for (int i = 0; i < 300; ++i) {
        h = h * 1000003u + (unsigned)data[i];
        if (i && data[i - 1] > data[i]) ordered = 0;
    }
    out[4] = h;
    out[5] = ordered;
    return 6;
}
