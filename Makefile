# make run   installs missing packages, builds Ostrelle and the host program in Release and runs the
#            two-user demonstration (alice and bob on a temporary shared folder)
# make test  installs missing packages, checks that public headers keep the implementation out
#            and that every host call making art goes through one file, builds the art-at-exit
#            program in Release and checks that the host keeps no state made before main or
#            destroyed at exit, builds with the sanitizers and runs every test (the Release
#            program's endings among them), and each benchmark once briefly (a smoke run, no timing)
# make bench builds in Release and runs the benchmarks
# make fuzz  builds the fuzz targets with clang and runs each for a while; new inputs and crashes
#            stay under build/fuzz, the seeds in tests/fuzz/corpus are only read

PACKAGES := cmake make g++ clang pkg-config libboost-dev libboost-date-time-dev libboost-iostreams-dev \
            zlib1g-dev libssl-dev libcurl4-openssl-dev libicu-dev libgtest-dev libgmock-dev libbenchmark-dev \
            nlohmann-json3-dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

.PHONY: deps run test bench fuzz clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

build/release/Makefile: CMakeLists.txt
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DNUV_BENCH=ON

build/test/Makefile: CMakeLists.txt
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DNUV_SANITIZE=ON -DNUV_BENCH=ON \
	  -DNUV_RELEASE_DIR=$(CURDIR)/build/release

run: deps build/release/Makefile
	cmake --build build/release -j$(JOBS) --target hostsim Ostrelle
	bash tools/hostsim/demo.sh build/release

test: deps build/test/Makefile build/release/Makefile
	bash tools/check_public_headers.sh
	bash tools/check_art_doors.sh
	cmake --build build/release -j$(JOBS) --target art_at_exit
	bash tools/check_host_statics.sh build/release
	cmake --build build/test -j$(JOBS)
	cd build/test && ctest -j$(JOBS) --output-on-failure --timeout 900

bench: deps build/release/Makefile
	cmake --build build/release -j$(JOBS)
	@for b in build/release/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2; done

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUV_SANITIZE=ON -DNUV_FUZZ=ON -DNUV_BENCH=OFF
	cmake --build build/fuzz -j$(JOBS) --target fuzz_targets
	@set -e; for f in build/fuzz/fuzz_*; do [ -f "$$f" ] && [ -x "$$f" ] || continue; \
	  n=$$(basename $$f | sed 's/^fuzz_//'); mkdir -p build/fuzz/corpus/$$n build/fuzz/artifacts; \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/artifacts/ \
	    build/fuzz/corpus/$$n tests/fuzz/corpus/$$n; \
	done

clean:
	rm -rf build
