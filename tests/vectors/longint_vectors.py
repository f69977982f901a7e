#!/usr/bin/env python3
"""Writes longint.txt: expected results of the decimal-string arithmetic, computed with
Python's own integers. Run it again after changing it: python3 longint_vectors.py

Each line is an operation name, its operands and, after "=", the expected results.
"""
import math
import os
import random

LIMIT = 200
rng = random.Random(20240601)

# Limb values that stress carries, borrows and quotient estimates of 64-bit arithmetic.
HARD_LIMBS = [0, 1, 2, 2**32, 2**63 - 1, 2**63, 2**64 - 2, 2**64 - 1]


def rand_digits(n):
    return rng.randrange(10 ** (n - 1) if n > 1 else 1, 10 ** n)


def rand_len(lo=1, hi=LIMIT):
    # Mostly uniform, with extra weight on the edges of limbs and of the limit.
    if rng.random() < 0.25:
        return rng.choice([v for v in (lo, hi, 19, 20, 38, 39, 40, 100, hi - 1) if lo <= v <= hi])
    return rng.randint(lo, hi)


def structured(max_digits):
    while True:
        k = rng.randint(1, max(1, max_digits * 10 // 193))
        limbs = [rng.choice(HARD_LIMBS + [rng.getrandbits(64)]) for _ in range(k)]
        v = sum(x << (64 * i) for i, x in enumerate(limbs))
        if 0 < v and len(str(v)) <= max_digits:
            return v


def operand(max_digits=LIMIT):
    if rng.random() < 0.3:
        return structured(max_digits)
    return rand_digits(rand_len(1, max_digits))


def digits(v):
    return len(str(v))


def knuth_addback(u, v):
    """True when schoolbook division in base 2^64 needs its rare add-back step."""
    B = 2**64
    vs = []
    x = v
    while x:
        vs.append(x % B)
        x //= B
    if len(vs) < 2 or u < v:
        return False
    s = 64 - vs[-1].bit_length()
    v <<= s
    u <<= s
    n = len(vs)
    vs = [(v >> (64 * i)) % B for i in range(n)]
    m = (u.bit_length() + 63) // 64 - n
    r = u
    for j in range(m, -1, -1):
        top = (r >> (64 * (j + n - 2))) % B ** 3
        u2, u1, u0 = top >> 128, (top >> 64) % B, top % B
        v1, v2 = vs[-1], vs[-2]
        qhat = min((u2 * B + u1) // v1, B - 1)
        rhat = u2 * B + u1 - qhat * v1
        while rhat < B and qhat * v2 > rhat * B + u0:
            qhat -= 1
            rhat += v1
        part = (r >> (64 * j)) % B ** (n + 1)
        if qhat * v > part:
            return True
        q = part // v
        r -= q * v << (64 * j)
    return False


def addback_cases(count):
    found = []
    while len(found) < count:
        n = rng.randint(2, 4)
        v = sum(rng.choice(HARD_LIMBS) << (64 * i) for i in range(n - 1))
        v += rng.choice([2**63, 2**63 + 1, 2**64 - 1, 1]) << (64 * (n - 1))
        u = sum(rng.choice(HARD_LIMBS) << (64 * i) for i in range(n + rng.randint(0, 3)))
        if v and knuth_addback(u, v):
            found.append((u, v))
    return found


lines = []


def case(op, args, results):
    lines.append(" ".join([op] + [str(a) for a in args] + ["="] + [str(r) for r in results]))


N = 70

for _ in range(N):
    a, b = operand(), operand()
    if digits(a + b) <= LIMIT:
        case("LongAdd", [a, b], [a + b])
case("LongAdd", [10**200 - 2, 1], [10**200 - 1])
case("LongAdd", [10**19 - 1, 1], [10**19])
case("LongAdd", [2**64 - 1, 1], [2**64])

for _ in range(N):
    a, b = operand(), operand()
    a, b = max(a, b), min(a, b)
    case("subt", [a, b], [a - b])
    case("subtract", [b, a], [a - b, int(b < a)])
case("subt", [2**128, 1], [2**128 - 1])
case("subtract", [2**192, 2**192], [0, 0])

for _ in range(N):
    a = operand()
    kind = rng.randrange(3)
    b = a if kind == 0 else (rand_digits(digits(a)) if kind == 1 else operand())
    case("lessthan", [a, b], [int(a < b)])
    case("equal", [a, b], [int(a == b)])

for _ in range(N):
    la = rand_len(1, LIMIT - 1)
    a = rand_digits(la) if rng.random() < 0.7 else structured(la)
    b = operand(LIMIT - digits(a))
    case("multiply", [a, b], [a * b])
case("multiply", [2**64 - 1, 2**64 - 1], [(2**64 - 1) ** 2])

for _ in range(N):
    a, b = operand(), operand()
    if rng.random() < 0.5:
        a, b = max(a, b), min(a, b)
    q, r = divmod(a, b)
    case("longdivision", [a, b], [q, r])
for u, v in addback_cases(12):
    q, r = divmod(u, v)
    case("longdivision", [u, v], [q, r])

for _ in range(N):
    a, b, m = operand(), operand(), operand()
    case("multmod", [a, b, m], [a * b % m])
for m in (1, 2, 2**64 - 1, 2**64, 2**64 + 1, 10**19, 10**20 + 1):
    a, b = operand(40), operand(40)
    case("multmod", [a, b, m], [a * b % m])

small_moduli = [1, 2, 3, 4, 497, 2**32 + 15, 2**61 - 1, 2**64 - 59, 2**64 - 2, 2**64 + 13]
for i in range(N):
    b, e = operand(), operand()
    m = small_moduli[i] if i < len(small_moduli) else operand()
    if i % 7 == 3:
        m = m * 2 if digits(m * 2) <= LIMIT else m  # even moduli take another road
    case("fastex", [b, e, m], [pow(b, e, m)])
for e in (1, 2, 3, 5, 255, 256, 257):  # short exponents take the road without Montgomery
    for m in (operand() | 1, operand(40)):
        b = operand()
        case("fastex", [b, e, m], [pow(b, e, m)])
for m in (10**19 + 1, 10**49 + 9, 10**99 + 289, 10**199 + 153):
    b = operand(digits(m))
    case("fastex", [b, m - 1, m], [pow(b, m - 1, m)])
    case("fastex", [b, 0, m], [1])

for i in range(N):
    m = operand()
    if m < 2:
        m += 2
    a = operand() if i % 3 else rng.randrange(1, m)
    if i % 5 == 0:
        a = a * rng.choice([2, 3, 5]) if digits(a * 5) <= LIMIT else a
    case("exeuclid", [a, m], [pow(a, -1, m) if math.gcd(a, m) == 1 else "none"])
case("exeuclid", [2**64 + 1, 2**64], [1])

for _ in range(N):
    g = operand(60)
    a = g * operand(LIMIT - digits(g))
    b = g * operand(LIMIT - digits(g)) if rng.random() < 0.7 else operand()
    if digits(a) <= LIMIT and digits(b) <= LIMIT:
        case("gcd", [a, b], [math.gcd(a, b)])

for i in range(N):
    r = operand(100)
    n = r * r + [0, 1, -1, 2 * r, rng.randrange(1, 2 * r + 1)][i % 5]
    if 0 < n and digits(n) <= LIMIT:
        s = math.isqrt(n)
        case("sqrt", [n], [s if s * s == n else s + 1])
for i in range(40):
    n = operand()
    s = math.isqrt(n)
    case("sqrt", [n], [s if s * s == n else s + 1])

# The ElGamal key window's limit of 400 digits; moduli beyond 12 limbs take the general path.
for i in range(12):
    m = rand_digits(rng.randint(210, 400)) | 1
    if i % 4 == 3:
        m -= 1
    b, e = rand_digits(rng.randint(1, 400)), rand_digits(rng.randint(1, 400))
    case("fastex@400", [b, e, m], [pow(b, e, m)])
    a, c = rand_digits(200), rand_digits(rng.randint(150, 200))
    case("multiply@400", [a, c], [a * c])
    case("multmod@400", [a, c, m], [a * c % m])
    q, r = divmod(a * c, m)
    case("longdivision@400", [a * c, m], [q, r])


class Lcg:
    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def advance(self):
        self.s = (self.s * 134775813 + 1) & 0xFFFFFFFF

    def draw(self, m):
        self.advance()
        return (self.s * m) >> 32

    def real(self):
        self.advance()
        return self.s / 2**32


for i in range(30):
    seed = rng.getrandbits(64)
    n = [1, 2, 3, 200][i] if i < 4 else rng.randint(1, LIMIT)
    g = Lcg(seed)
    text = "".join(str(g.draw(9) + 1) if k == 0 else str(g.draw(10)) for k in range(n))
    case("randomdigits", [seed, n], [text])

for i in range(30):
    seed = rng.getrandbits(64)
    n = [3, 4, 5, 64, 65, 664][i] if i < 6 else rng.randint(3, 664)
    g = Lcg(seed)
    value, power = 1, 1
    for _ in range(n - 2):
        power *= 2
        if g.real() < 0.5:
            value += power
    value += power * 2
    case("randombits", [seed, n], [value])

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "longint.txt")
with open(out, "w") as f:
    f.write("# Written by longint_vectors.py; do not edit.\n")
    f.write("\n".join(lines) + "\n")
print(len(lines), "cases written to", out)
