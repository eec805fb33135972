#pragma once

#include "icon/IconLayout.h"

#include <string_view>
#include <type_traits>
#include <vector>

// The eleven layouts that programs are built for (there is no 32x32, 256-colour program).
template <class... Layouts>
struct LayoutList
{
    // The layouts as the arguments of another template, such as a list of test types.
    template <template <class...> class List>
    using Apply = List<Layouts...>;

    // Calls f(Layout{}) for the layout whose Name() is name; false when no layout has it.
    template <class F>
    static bool Dispatch(std::string_view name, F&& f)
    {
        return ((name == Layouts::Name() ? (f(Layouts{}), true) : false) || ...);
    }

    // The names of the layouts, in the list's order.
    static std::vector<const char*> Names() { return {Layouts::Name()...}; }

    // Whether layout L is one of the list.
    template <class L>
    static constexpr bool Contains = (std::is_same_v<L, Layouts> || ...);
};

using ProgramLayouts = LayoutList<IconLayout<16, 2>, IconLayout<16, 16>, IconLayout<16, 256>, IconLayout<32, 2>,
                                  IconLayout<32, 16>, IconLayout<48, 2>, IconLayout<48, 16>, IconLayout<48, 256>,
                                  IconLayout<64, 2>, IconLayout<64, 16>, IconLayout<64, 256>>;
