# libFuzzer target of the layout and timeline loader (see camp_fuzz_targets).
camp_fuzz_targets(engine)
