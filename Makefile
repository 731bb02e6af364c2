# One command each: make build, make play, make test.
BUILD ?= build
ASAN ?= build-asan
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: build play test deps clean install uninstall package

deps:
	@bash scripts/dependencias.sh

build: deps
	@cmake -S . -B $(BUILD) -DTOBOLINO_DIR_SANITIZADO=$(CURDIR)/$(ASAN) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/juego/tobolino

test: build
	@cmake -S . -B $(ASAN) -DTOBOLINO_SANITIZAR=ON -DTOBOLINO_SOLO_PRUEBAS=ON \
	  -DTOBOLINO_DIR_JUEGO=$(CURDIR)/$(BUILD)/juego > /dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# cmake's own manifest is rewritten by every install (the tests install too): keep this one's.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)
	@cp $(BUILD)/install_manifest.txt $(BUILD)/instalado.txt

uninstall:
	@bash scripts/desinstalar.sh $(BUILD)/instalado.txt

package: build
	@cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(ASAN)
