#pragma once
// What a rule gives when it can refuse its input: the value, or the message that says why there
// is none, in the user's words. A dialog shows the message where the value would be and the
// command-line tool prints it; neither needs to know which check failed. (std::expected comes
// with C++23.)
#include <QString>

#include <utility>
#include <variant>

struct Refusal
{
    QString message;
};

template <typename T>
class Expected
{
public:
    // Implicit both ways, so that a rule returns its value or `Refusal{message}` as it is.
    Expected(T value) : m_result(std::move(value)) {}
    Expected(Refusal refusal) : m_result(std::move(refusal)) {}

    bool ok() const { return std::holds_alternative<T>(m_result); }
    explicit operator bool() const { return ok(); }

    // The value; asking a refusal for it throws std::bad_variant_access.
    const T &value() const { return std::get<T>(m_result); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }

    // Why there is no value; empty when there is one.
    QString message() const
    {
        const Refusal *refusal = std::get_if<Refusal>(&m_result);
        return refusal ? refusal->message : QString();
    }

private:
    std::variant<T, Refusal> m_result;
};
