// A value or the text of the error that prevented it. Readers of outside
// input return one of these instead of throwing.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class Result {
  public:
    static Result Ok(T value) {
        Result r;
        r.value_.emplace(std::move(value));
        return r;
    }
    static Result Fail(std::string error) {
        Result r;
        r.error_ = std::move(error);
        if (r.error_.empty()) r.error_ = "unknown error";
        return r;
    }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }

    // Only valid when IsOk().
    T& Value() { return *value_; }
    const T& Value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // Empty when IsOk().
    const std::string& Error() const { return error_; }

  private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
