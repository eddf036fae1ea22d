# libFuzzer targets of the kit's server-reply parsers (see camp_fuzz_targets).
camp_fuzz_targets(promokit)
