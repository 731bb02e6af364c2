# One command each: make play, make build, make test.
BUILD ?= build
ASAN ?= build-asan
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: build play test deps deps-pruebas clean install uninstall package

deps:
	@bash scripts/dependencias.sh

deps-pruebas:
	@bash scripts/dependencias.sh --pruebas

# Only the game and its data: what playing needs.
play: deps
	@cmake -S . -B $(BUILD) -DTOBOLINO_DIR_SANITIZADO=$(CURDIR)/$(ASAN)
	@cmake --build $(BUILD) -j $(JOBS) --target tobolino datos
	./$(BUILD)/juego/tobolino

build: deps-pruebas
	@cmake -S . -B $(BUILD) -DTOBOLINO_PRUEBAS=ON -DTOBOLINO_DIR_SANITIZADO=$(CURDIR)/$(ASAN)
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cmake -S . -B $(ASAN) -DTOBOLINO_SANITIZAR=ON -DTOBOLINO_SOLO_PRUEBAS=ON \
	  -DTOBOLINO_DIR_JUEGO=$(CURDIR)/$(BUILD)/juego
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
