#pragma once

#include "platform/object/Class.h"

#include <functional>

namespace velmora {

namespace detail {

/// Calls `work` with the arguments, or without them when it takes none.
template <class Work, class... Arguments>
void callWithOrWithout(Work& work, Arguments&&... arguments)
{
    if constexpr (std::is_invocable_v<Work&, Arguments...>)
        work(std::forward<Arguments>(arguments)...);
    else
        work();
}

/// A member function of any receiver.
template <class Member>
struct MemberCall {
    template <class... Arguments>
    void operator()(Object& receiver, Arguments&&... arguments) const
    {
        if constexpr (std::is_invocable_v<Member Object::*, Object&, Arguments...>)
            (receiver.*member)(std::forward<Arguments>(arguments)...);
        else
            (receiver.*member)();
    }

    Member Object::*member;
};

/// The class of the object that a receiver (a pointer, `Ref` or `Weak`) stands for.
template <class Receiver>
struct ReceiverClass {
    using Type = typename Receiver::Referent;
};
template <class T>
struct ReceiverClass<T*> {
    using Type = std::remove_const_t<T>;
};

/// `member` of the class behind a pointer, `Ref` or `Weak`, as a member of `Object`.
template <class Receiver, class Member, class Owner>
Member Object::*memberOf(Member Owner::*member)
{
    return erased<typename ReceiverClass<Receiver>::Type>(member);
}

/// Tells member functions apart, whatever their signatures.
using MemberKey = void (Object::*)();

template <class Member>
MemberKey keyOf(Member Object::*member)
{
    static_assert(sizeof member == sizeof(MemberKey));
    return __builtin_bit_cast(MemberKey, member);
}

} // namespace detail

/// Something to call later on behalf of a receiver: `{this, &Drawer::open}` or `{this, [this] { ... }}`. It lapses with
/// the receiver and holds it during the call. The member or lambda takes all the arguments or none.
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Receiver, class Work>
    Callback(const Receiver& receiver, Work work) : receiver_(detail::identity(receiver))
    {
        if constexpr (std::is_member_function_pointer_v<Work>)
            call_ = bound(detail::memberOf<Receiver>(work));
        else
            call_ = [work = std::move(work)](Object&, Arguments... arguments) mutable {
                detail::callWithOrWithout(work, std::forward<Arguments>(arguments)...);
            };
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return static_cast<bool>(receiver_); }
    const Weak<Object>& receiver() const { return receiver_; }

    /// Does nothing when empty or lapsed. The callback may be replaced during its own call.
    void operator()(Arguments... arguments) const
    {
        const Ref<Object> receiver = receiver_;
        if (!receiver)
            return;
        const auto call = call_;
        call(*receiver, std::forward<Arguments>(arguments)...);
    }

private:
    template <class Member>
    static detail::MemberCall<Member> bound(Member Object::*member)
    {
        return {member};
    }

    Weak<Object> receiver_;
    std::function<void(Object&, Arguments...)> call_;
};

/// A receiver that lasts for the whole run, for callbacks that belong to no object.
Ref<Object> wholeRun();

} // namespace velmora
