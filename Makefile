# Quick start: `make run` starts Prentiva, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps configure build bench fuzz fuzz-build fuzz-smoke sanitize tidy package clean

# `make test WERROR=ON` builds with warnings as errors, as CI does (kept in the build folder's cache).
WERROR ?=
# What the fuzzer and the sanitizer runs need beyond the packages of a build.
FUZZ_PACKAGES = clang libclang-rt-14-dev
# Seconds of the short fuzz run CI makes.
FUZZ_SMOKE_SECONDS ?= 45

deps:
	@scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ] || [ -n "$(WERROR)" ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(WERROR),-DPRENTIVA_WERROR=$(WERROR)); fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRENTIVA_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@scripts/bench.sh $(BUILD)-bench

fuzz-build:
	@scripts/install-deps.sh $(FUZZ_PACKAGES)
	@CXX=clang++ CC=clang cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRENTIVA_FUZZ=ON -DPRENTIVA_GUI=OFF >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_document_reader

# The seeds: fuzz/corpus and every document of tests/data (new inputs go to the first folder only).
FUZZ_SEEDS = fuzz/corpus tests/data

fuzz: fuzz-build
	@mkdir -p $(BUILD)-fuzz/corpus
	@$(BUILD)-fuzz/fuzz/fuzz_document_reader -max_total_time=60 -dict=fuzz/pva.dict -artifact_prefix=$(BUILD)-fuzz/ $(BUILD)-fuzz/corpus $(FUZZ_SEEDS)

# A short fuzz run from the seeds alone (new inputs go to a fresh folder, never among the seeds);
# fails on a crash, a broken property or an input slower than 20 s, and leaves the input as
# $(BUILD)-fuzz/crash-* (or timeout-*).
fuzz-smoke: fuzz-build
	@rm -rf $(BUILD)-fuzz/smoke && mkdir -p $(BUILD)-fuzz/smoke
	@echo "Fuzzing the document reader for $(FUZZ_SMOKE_SECONDS) s"
	@if $(BUILD)-fuzz/fuzz/fuzz_document_reader -max_total_time=$(FUZZ_SMOKE_SECONDS) -timeout=20 -print_final_stats=1 \
	    -dict=fuzz/pva.dict -artifact_prefix=$(BUILD)-fuzz/ $(BUILD)-fuzz/smoke $(FUZZ_SEEDS) >$(BUILD)-fuzz/smoke.log 2>&1; then \
	  grep -E '^(Done|stat::number_of_executed_units)' $(BUILD)-fuzz/smoke.log; \
	else \
	  tail -n 80 $(BUILD)-fuzz/smoke.log; echo "The fuzzer found a fault: see $(BUILD)-fuzz/smoke.log" >&2; exit 1; fi

# Every test once more with AddressSanitizer (LeakSanitizer included) and UndefinedBehaviorSanitizer,
# in $(BUILD)-sanitize/. A report ends the process with exit code 86, which no program here uses,
# so a test that expects a failing exit from prentiva-cli cannot take a report for it.
SANITIZER_ENV = ASAN_OPTIONS=exitcode=86:strict_string_checks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86
sanitize: deps
	@cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRENTIVA_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	@cd $(BUILD)-sanitize && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# clang-tidy (the checks in .clang-tidy) over every source of src/, from the compile commands of
# $(BUILD)/; fails on any finding, all of them in $(BUILD)/tidy.log.
tidy: configure
	@scripts/install-deps.sh clang-tidy
	@status=0; run-clang-tidy -quiet -p $(BUILD) -j $(JOBS) '$(CURDIR)/src/' >$(BUILD)/tidy.log 2>&1 || status=$$?; \
	sed -i 's/\x1b\[[0-9;]*m//g' $(BUILD)/tidy.log; \
	if [ $$status -eq 0 ] && ! grep -qE '(warning|error):' $(BUILD)/tidy.log; then \
	  echo "clang-tidy: no finding in src/"; \
	else \
	  grep -E -A3 '(warning|error):' $(BUILD)/tidy.log; echo "clang-tidy: findings in src/ (all in $(BUILD)/tidy.log)" >&2; exit 1; fi

# A Debian package of the two programs, built in Release for prefix /usr into $(BUILD)-package/.
package:
	@scripts/install-deps.sh dpkg-dev file
	@cmake -S . -B $(BUILD)-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DPRENTIVA_FIND_SOURCE_DATA=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
	@cmake --build $(BUILD)-package -j $(JOBS) --target prentiva prentiva-cli manpages changelog $$(grep -q '^PRENTIVA_PYTHON:BOOL=ON' $(BUILD)-package/CMakeCache.txt && echo _prentiva)
	@cd $(BUILD)-package && cpack -G DEB
	@ls $(BUILD)-package/*.deb

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-sanitize $(BUILD)-package
