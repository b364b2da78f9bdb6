#pragma once
// Weak references to objects and components. A reference never dangles: once its target is
// destroyed it reads as null, and using it through -> or * throws NullReferenceError, which
// the engine catches around every moment, handler and routine step.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace rv {

class Trackable;

struct LifeToken {
    Trackable* target = nullptr;  // null once the target is gone
};

class RefBase;

class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    NullReferenceError(const std::string& what, const RefBase* source) : std::runtime_error(what), source_(source) {}
    // The reference that was used, so the engine can name the field it sits in; null when unknown.
    const RefBase* source() const { return source_; }

private:
    const RefBase* source_ = nullptr;
};

// Base of everything a Ref can point at. Copies get a token of their own.
class Trackable {
public:
    Trackable() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    Trackable(const Trackable&) : Trackable() {}
    // A copy keeps its own life token: nothing is assigned, so self-assignment is harmless.
    Trackable& operator=(const Trackable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable() { token_->target = nullptr; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    // Makes every existing reference read null from now on (destruction in progress).
    void invalidateReferences() { token_->target = nullptr; }

private:
    std::shared_ptr<LifeToken> token_;
};

// While a template is being copied, every reference copied is noted here so that, once the
// whole copy exists, references into the copied tree can be pointed at the copies.
struct CloneFixups {
    std::vector<RefBase*> refs;
    static CloneFixups*& current() {
        static thread_local CloneFixups* active = nullptr;
        return active;
    }
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(std::shared_ptr<LifeToken> t) : token_(std::move(t)) {}
    RefBase(const RefBase& o) : token_(o.token_) { noteCopy(); }
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(const RefBase& o) = default;
    RefBase& operator=(RefBase&&) noexcept = default;

    Trackable* target() const { return token_ ? token_->target : nullptr; }
    bool isNull() const { return target() == nullptr; }
    // True for a reference that was set once and whose target has since been destroyed.
    bool isDestroyed() const { return token_ && !token_->target; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }
    void retarget(std::shared_ptr<LifeToken> t) { token_ = std::move(t); }

private:
    void noteCopy() {
        if (auto* f = CloneFixups::current(); f && token_) f->refs.push_back(this);
    }
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p ? p->lifeToken() : nullptr) {}
    Ref(T& p) : RefBase(p.lifeToken()) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o)
        : RefBase(o.get() ? o.get()->lifeToken() : nullptr) {}

    T* get() const { return static_cast<T*>(target()); }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw NullReferenceError(isDestroyed() ? "reference to a destroyed object" : "null reference", this);
        return *p;
    }
};

}  // namespace rv
