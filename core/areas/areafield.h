#pragma once
// A name of a field of a per-thread area that reads like the field itself: a(i), a(i, j),
// x = v, x += v, and a word wherever a word is read. The name is an empty object; each use
// addresses the running thread's own area directly (Area::get() returns it).
#include <type_traits>

namespace dv {

template <typename Area, auto... Member>
struct areafield {
    static auto& ref() { return (Area::get().*....*Member); }
    using type = std::remove_reference_t<decltype((Area::get().*....*Member))>;
    static constexpr long hi = [] {
        if constexpr (requires { type::hi; }) return type::hi;
        else return 0L;
    }();
    constexpr areafield() = default;
    areafield(const areafield&) = delete;  // "auto x = ply" must copy the word, not the name
    operator type&() const { return ref(); }
    template <typename... I>
    decltype(auto) operator()(const I&... i) const {
        return ref()(static_cast<long>(i)...);
    }
    const areafield& operator=(const type& x) const {
        ref() = x;
        return *this;
    }
    const areafield& operator=(const areafield& x) const {
        ref() = x.ref();
        return *this;
    }
    template <typename X>
    const areafield& operator+=(const X& x) const {
        ref() += x;
        return *this;
    }
    template <typename X>
    const areafield& operator-=(const X& x) const {
        ref() -= x;
        return *this;
    }
    template <typename X>
    const areafield& operator*=(const X& x) const {
        ref() *= x;
        return *this;
    }
    template <typename X>
    const areafield& operator/=(const X& x) const {
        ref() /= x;
        return *this;
    }
    template <typename X>
    const areafield& operator&=(const X& x) const {
        ref() &= x;
        return *this;
    }
    template <typename X>
    const areafield& operator|=(const X& x) const {
        ref() |= x;
        return *this;
    }
    template <typename X>
    const areafield& operator^=(const X& x) const {
        ref() ^= x;
        return *this;
    }
    const areafield& operator++() const {
        ++ref();
        return *this;
    }
    const areafield& operator--() const {
        --ref();
        return *this;
    }
    type operator++(int) const { return ref()++; }
    type operator--(int) const { return ref()--; }
    auto* at(long i) const { return ref().at(i); }
    auto* data() const { return ref().data(); }
    template <typename X>
    void fill(const X& x) const {
        ref().fill(x);
    }
    type* operator&() const { return &ref(); }
    auto* operator->() const { return &ref(); }
};

}  // namespace dv
