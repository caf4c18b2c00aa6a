#include "text_contains.h"

#include "word.h"

// Two-Way string matching (Crochemore and Perrin, 1991), comparing a word at
// a time where it can. Freestanding but for strlen, which the C library
// gives, and on DOS, which has none, the DOS layer.

// How many of the first n bytes of a and b are equal.
static size_t equal_run(const unsigned char *a, const unsigned char *b,
			size_t n)
{
	// Most runs end within a word: its bytes first, one at a time.
	const size_t head = n < sizeof(word) ? n : sizeof(word);
	size_t i = 0;
	while (i < head && a[i] == b[i])
		i++;
	if (i < head)
		return i;
	while (n - i >= sizeof(word) && load(a + i) == load(b + i))
		i += sizeof(word);
	while (i < n && a[i] == b[i])
		i++;
	return i;
}

// Where the first byte c of s[0..n) is, or n when there is none.
static size_t find_byte(const unsigned char *s, size_t n, unsigned char c)
{
	size_t i = 0;
	while (n - i >= sizeof(word) && byte_flags(load(s + i), c) == 0)
		i += sizeof(word);
	while (i < n && s[i] != c)
		i++;
	return i;
}

// Where the first i in [0, n) with s[i] == c and s[i + 1] == d is, or n
// when there is none; s[n] must be readable too.
static size_t find_pair(const unsigned char *s, size_t n, unsigned char c,
			unsigned char d)
{
	size_t i = 0;
	for (;;) {
		// Words where no byte can begin the pair.
		while (n - i >= sizeof(word) &&
		       (byte_flags(load(s + i), c) &
			byte_flags(load(s + i + 1), d)) == 0)
			i += sizeof(word);
		// The bytes of a word where one may, or of the tail.
		const size_t end = n - i >= sizeof(word) ? i + sizeof(word) : n;
		for (; i < end; i++)
			if (s[i] == c && s[i + 1] == d)
				return i;
		if (i == n)
			return n;
	}
}

// Start of the maximal suffix of x[0..m) in byte order, or in the reverse
// order when order is 0xFF (every byte is xored with it), and the period of
// that suffix.
static size_t max_suffix(const unsigned char *x, size_t m, unsigned char order,
			 size_t *period)
{
	// x[start..i) repeats with period p, and no suffix that begins before
	// i is larger than the one at start.
	size_t start = 0, p = 1;
	for (size_t i = 1; i < m;) {
		// While the period holds, the best suffix stays.
		i += equal_run(x + i, x + i - p, m - i);
		if (i == m)
			break;
		const unsigned char a = x[i] ^ order, b = x[i - p] ^ order;
		if (a < b) {
			// Smaller: all of x[start..i] is one longer period.
			i++;
			p = i - start;
		} else {
			// Larger: the suffix at the same place in the last
			// period wins, and is compared afresh. The run holds
			// at least one period, so into >= p.
			const size_t into = i - start;
			start = i - (into < 2 * p ? into - p : into % p);
			i = start + 1;
			p = 1;
		}
	}
	*period = p;
	return start;
}

// The names are the algorithm's own: x is the text sought, of m bytes, y the
// text searched, of n bytes, and x is tried at y + j.
bool text_contains(const char *text, const char *sought)
{
	const unsigned char *y = reinterpret_cast<const unsigned char *>(text);
	const unsigned char *x =
		reinterpret_cast<const unsigned char *>(sought);
	const size_t m = __builtin_strlen(sought);
	const size_t n = __builtin_strlen(text);

	if (m == 0)
		return true;
	if (n < m)
		return false;

	// Critical factorisation x = x[0..crit) x[crit..m): the later of the
	// two maximal suffixes, with its period.
	size_t period1, period2;
	const size_t crit1 = max_suffix(x, m, 0, &period1);
	const size_t crit2 = max_suffix(x, m, 0xFF, &period2);
	const size_t crit = crit1 > crit2 ? crit1 : crit2;
	const size_t period = crit1 > crit2 ? period1 : period2;

	// A periodic text lets a shift by the period keep what matched; any
	// other may be shifted past its longer half.
	// period <= m - crit, so the comparison stays within x.
	const bool periodic = equal_run(x, x + period, crit) == crit;
	const size_t shift =
		periodic ? period : (crit > m - crit ? crit : m - crit) + 1;

	size_t mem = 0; // bytes at the front known to match after a shift
	for (size_t j = 0; j <= n - m;) {
		// Right half, left to right.
		size_t i = crit > mem ? crit : mem;
		i += equal_run(x + i, y + j + i, m - i);
		if (i < m) {
			j += i - crit + 1;
			mem = 0;
			// Only where the right half's first bytes are can x
			// occur: go straight there. find_pair reads the byte
			// after the last place it tries, y[n - m + crit + 1],
			// which m - crit >= 2 keeps before y[n].
			if (j <= n - m) {
				const unsigned char *at = y + j + crit;
				j += m - crit >= 2
					     ? find_pair(at, n - m - j + 1,
							 x[crit], x[crit + 1])
					     : find_byte(at, n - m - j + 1,
							 x[crit]);
			}
			continue;
		}
		// Left half, past what is known to match: the order of its
		// comparison does not matter, as any mismatch shifts by the
		// same.
		if (crit <= mem ||
		    equal_run(x + mem, y + j + mem, crit - mem) == crit - mem)
			return true;
		// y[j + crit..j + m) matched the right half; shifted by the
		// period, that is x[crit - period..m - period), the whole of
		// x[0..m - period) since a critical split lies within the
		// first period (crit <= period).
		j += shift;
		if (periodic)
			mem = m - shift;
	}
	return false;
}
