#pragma once
// The client link's time limits for the cases whose subject is not a time-out: a fake peer on a
// loaded machine may take seconds to accept or answer, and must still count as answering. They
// hold while the guard lives; the product's own limits come back after it.
#include <chrono>

#include "lcu/testing.h"

namespace lv::test_support {

inline constexpr std::chrono::milliseconds PATIENT_LIMIT{std::chrono::minutes(2)};

class PatientClientLimits {
 public:
  PatientClientLimits() { lcu::testing::set_time_limits(PATIENT_LIMIT, PATIENT_LIMIT); }
  ~PatientClientLimits() { lcu::testing::set_time_limits({}, {}); }
  PatientClientLimits(const PatientClientLimits&) = delete;
  PatientClientLimits& operator=(const PatientClientLimits&) = delete;
};

}  // namespace lv::test_support
