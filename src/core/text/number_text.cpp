#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace talvero {

std::string FormatNumber(double x) {
    if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
    if (x == 0) return "0";
    // Most values the program writes are decimals of at most 5 places well below 1e9
    // (positions, speeds, litres, counts). When x is the double nearest to k / 100000, the
    // shortest text that reads back as x is that decimal: any other text of as few places
    // lies at least 1e-5 away, far beyond the double's spacing here. Written from k directly.
    if (std::fabs(x) < 1e9) {
        double scaled = x * 100000.0;
        auto k = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        if (static_cast<double>(k) / 100000.0 == x) {
            char out[32];
            char* end = out;
            unsigned long long u = k < 0 ? 0ULL - static_cast<unsigned long long>(k)
                                         : static_cast<unsigned long long>(k);
            if (k < 0) *end++ = '-';
            end = std::to_chars(end, out + sizeof out, u / 100000).ptr;
            unsigned long long frac = u % 100000;
            if (frac != 0) {
                *end++ = '.';
                for (int i = 4; i >= 0; --i, frac /= 10) end[i] = static_cast<char>('0' + frac % 10);
                end += 5;
                while (end[-1] == '0') --end;
            }
            return std::string(out, end);
        }
    }
    // Only the characters to_chars writes are read: no need to clear the buffer first.
    std::array<char, 400> buf;
    // The shortest text that reads back as x is the answer whenever it needs at most 15
    // significant digits (any value that came from such a decimal text does).
    {
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed);
        if (res.ec == std::errc()) {
            int significant = 0;
            bool leading = true;
            for (const char* p = buf.data(); p < res.ptr; ++p) {
                if (*p < '0' || *p > '9') continue;
                if (leading && *p == '0') continue;
                leading = false;
                ++significant;
            }
            // Trailing zeros of a whole number are not significant for the 15-digit rule.
            const char* dot = std::find(buf.data(), res.ptr, '.');
            if (dot == res.ptr)
                for (const char* p = res.ptr - 1; p > buf.data() && *p == '0'; --p) --significant;
            if (significant <= 15) return std::string(buf.data(), res.ptr);
        }
    }
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x,
                             std::chars_format::scientific, 14);
    std::string_view s(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
    bool neg = s.front() == '-';
    if (neg) s.remove_prefix(1);
    size_t epos = s.find('e');
    std::string digits;
    digits.reserve(16);
    for (char c : s.substr(0, epos))
        if (c != '.') digits += c;
    int exp = 0;
    std::from_chars(s.data() + epos + (s[epos + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (neg) out += '-';
    int n = static_cast<int>(digits.size());
    if (exp < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exp - 1), '0');
        out += digits;
    } else if (exp + 1 >= n) {
        out += digits;
        out.append(static_cast<size_t>(exp + 1 - n), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(exp + 1));
        out += '.';
        out.append(digits, static_cast<size_t>(exp + 1));
    }
    return out;
}

namespace {
double Pow10(int d) {
    // Powers up to 1e22 are exact doubles: the table holds what the loop below computes.
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    int a = d < 0 ? -d : d;
    if (a <= 22) return kExact[a];
    double p = 1;
    for (int i = 0; i < (d < 0 ? -d : d); ++i) p *= 10;
    return p;
}

// std::floor without the library call for the values met in practice: below 2^52 the
// conversion to a whole number is exact. Zeros, larger values and NaN go to std::floor.
double Floor(double x) {
    if (x == 0 || !(std::fabs(x) < 4503599627370496.0)) return std::floor(x);
    double t = static_cast<double>(static_cast<long long>(x));
    return t > x ? t - 1 : t;
}

double RoundScaledHalfEven(double scaled) {
    double f = Floor(scaled);
    double diff = scaled - f;
    if (std::fabs(diff - 0.5) < 1e-9) return std::fmod(f, 2.0) == 0 ? f : f + 1;
    return diff < 0.5 ? f : f + 1;
}
}  // namespace

double RoundHalfEven(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    // From 2^52 on a double holds no fraction: nothing to round, and scaling could overflow.
    if (decimals >= 0 && std::fabs(x) >= 4503599627370496.0) return x;
    double p = Pow10(decimals);
    double r = decimals >= 0 ? RoundScaledHalfEven(x * p) / p : RoundScaledHalfEven(x / p) * p;
    return r == 0 ? 0.0 : r;  // no negative zero
}

long long RoundToInt(double x) { return static_cast<long long>(RoundScaledHalfEven(x)); }

std::string FormatFixed(double x, int decimals) {
    std::array<char, 400> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), RoundHalfEven(x, decimals),
                             std::chars_format::fixed, decimals);
    return std::string(buf.data(), res.ptr);
}

long long DivideHalfEven(long long q, long long d) {
    long long whole = q / d, rest = q % d;  // rest has the sign of q
    if (rest < 0) {
        rest += d;
        --whole;
    }
    if (2 * rest > d || (2 * rest == d && whole % 2 != 0)) ++whole;
    return whole;
}

}  // namespace talvero
