#pragma once

// Employees of the gateway stand-in's sample data (tools/gateway-sim/data), one per kind of rights.
namespace SampleProfiles {

struct Profile {
    const char *employeeId;
    const char *pin;
};

inline constexpr Profile admin{"7", "1234"};
inline constexpr Profile clerk{"1201", "2468"};
inline constexpr Profile technician{"2305", "1357"};
inline constexpr Profile fulfillment{"3110", "8642"};
inline constexpr Profile guest{"4001", "1111"};
inline constexpr Profile noRows{"4002", "2222"};
inline constexpr Profile shiftLead{"5001", "3333"};

} // namespace SampleProfiles
