#include "io/format_fields.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace dv {
namespace {

// Right-justifies `digits` in w columns, or fills them with asterisks when it does not fit.
void justify(std::string& out, std::string_view digits, unsigned w) {
    if (digits.size() > w) {
        out.append(w, '*');
        return;
    }
    out.append(w - digits.size(), ' ');
    out.append(digits);
}

// The field without its blanks.
std::string squeeze(std::string_view field) {
    std::string s;
    for (char c : field)
        if (c != ' ') s.push_back(c);
    return s;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::array<char, 8> word_chars(word w) {
    const auto u = static_cast<std::uint64_t>(w);
    std::array<char, 8> c{};
    for (unsigned i = 0; i < 8; ++i) c[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return c;
}

void put_int(std::string& out, word v, unsigned w) {
    // The magnitude as unsigned, so that the most negative value has one too.
    std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buf[24];
    std::size_t i = sizeof buf;
    do {
        buf[--i] = static_cast<char>('0' + mag % 10);
        mag /= 10;
    } while (mag != 0);
    if (v < 0) buf[--i] = '-';
    justify(out, std::string_view(buf + i, sizeof buf - i), w);
}

void put_hex(std::string& out, word v, unsigned w) {
    char buf[24];
    const int n =
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(static_cast<std::uint64_t>(v)));
    justify(out, std::string_view(buf, static_cast<std::size_t>(n)), w);
}

void put_real(std::string& out, float v, unsigned w, unsigned d) {
    if (!std::isfinite(v)) {
        out.append(w, '*');
        return;
    }
    std::string s(std::size_t{64} + d, '\0');  // a float has at most 39 integer digits
    const int n = std::snprintf(s.data(), s.size(), "%#.*f", static_cast<int>(d), static_cast<double>(v));
    s.resize(static_cast<std::size_t>(n));
    // A value that rounds to zero is written without a sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    // The leading zero of a value below 1 goes when the field is too narrow for it.
    if (s.size() > w) {
        const std::size_t zero = s[0] == '-' ? 1 : 0;
        if (s.size() > zero + 1 && s[zero] == '0' && s[zero + 1] == '.') s.erase(zero, 1);
    }
    justify(out, s, w);
}

void put_text(std::string& out, std::string_view text, unsigned w) {
    if (w <= text.size()) {
        out.append(text.substr(0, w));
        return;
    }
    out.append(w - text.size(), ' ');
    out.append(text);
}

bool get_int(std::string_view field, word& v) {
    const std::string s = squeeze(field);
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
    std::uint64_t mag = 0;
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        const auto digit = static_cast<std::uint64_t>(s[i] - '0');
        if (mag > (limit - digit) / 10) return false;
        mag = mag * 10 + digit;
    }
    v = negative ? static_cast<word>(0 - mag) : static_cast<word>(mag);
    return true;
}

bool get_hex(std::string_view field, word& v) {
    const std::string s = squeeze(field);
    if (s.size() > 16) return false;
    std::uint64_t u = 0;
    for (char c : s) {
        const int h = hex_value(c);
        if (h < 0) return false;
        u = (u << 4) | static_cast<std::uint64_t>(h);
    }
    v = static_cast<word>(u);
    return true;
}

bool get_real(std::string_view field, unsigned d, float& v) {
    const std::string s = squeeze(field);
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
    double x = 0;
    int decimals = -1;  // digits after the point; -1 while no point was seen
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && decimals < 0) {
            decimals = 0;
        } else if (s[i] >= '0' && s[i] <= '9') {
            x = x * 10 + (s[i] - '0');
            if (decimals >= 0) ++decimals;
        } else {
            return false;
        }
    }
    // Without a point the last d digits are the decimals.
    x /= std::pow(10.0, decimals < 0 ? static_cast<double>(d) : decimals);
    if (negative) x = -x;
    if (std::fabs(x) > std::numeric_limits<float>::max()) return false;
    v = static_cast<float>(x);
    return true;
}

void get_text(std::string_view field, char* dst, std::size_t len) {
    if (field.size() > len) field.remove_prefix(field.size() - len);
    for (std::size_t i = 0; i < len; ++i) dst[i] = i < field.size() ? field[i] : ' ';
}

}  // namespace dv
