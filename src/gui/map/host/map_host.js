// The interactive map's side in its host page. Loads the maps API named in the page's
// address, then carries out the program's operations, which arrive through the channel as
// JSON (texts are plain data: they are only ever set as option values, never as markup),
// and reports the map's events back: mouse moves, double clicks and marker drags.
(function () {
  'use strict';

  var params = new URLSearchParams(window.location.search);

  var host = {
    bridge: null,
    api: 'loading',       // 'loading', 'loaded' or 'failed'
    failure: '',
    unavailableText: '',
    waiting: [],          // operations that came before the maps API
    keepWaiting: true,    // false once the API has failed for good
    map: null,
    objects: {}           // handle -> marker, circle or polyline
  };
  window.talveroHost = host;

  // Sends the latest of a stream of events at most every `ms` milliseconds; flush() sends
  // the one still held at once.
  function Throttle(ms, send) {
    this.ms = ms;
    this.send = send;
    this.args = null;
    this.timer = 0;
    this.last = 0;
  }
  Throttle.prototype.push = function () {
    this.args = Array.prototype.slice.call(arguments);
    if (this.timer) return;
    var self = this;
    var wait = Math.max(0, this.last + this.ms - Date.now());
    this.timer = setTimeout(function () { self.flush(); }, wait);
  };
  Throttle.prototype.flush = function () {
    if (this.timer) {
      clearTimeout(this.timer);
      this.timer = 0;
    }
    if (!this.args) return;
    var args = this.args;
    this.args = null;
    this.last = Date.now();
    this.send.apply(null, args);
  };

  var mouseMoves = new Throttle(40, function (lat, lng) {
    if (host.bridge) host.bridge.mouseMove(lat, lng);
  });

  // --- The message shown instead of the map ---------------------------------------------

  function showUnavailable() {
    var box = document.getElementById('talvero_unavailable');
    var show = host.api === 'failed' && host.unavailableText !== '';
    if (!box) {
      if (!show) return;
      // The page may still be waiting for the API's script: the body may not exist yet.
      box = document.createElement('div');
      box.id = 'talvero_unavailable';
      (document.body || document.documentElement).appendChild(box);
    }
    box.textContent = host.unavailableText;
    box.hidden = !show;
  }

  function reportFailure() {
    if (host.bridge && host.api === 'failed') host.bridge.mapUnavailable(host.failure);
  }

  // `final`: the API will not come any more, so what waits for it is dropped.
  function fail(reason, final) {
    if (host.api === 'loaded') return;
    host.api = 'failed';
    host.failure = reason;
    if (final) {
      host.keepWaiting = false;
      host.waiting = [];
    }
    showUnavailable();
    reportFailure();
  }

  host.apiError = function () { fail('the maps API could not be fetched', true); };

  // --- Loading the maps API ---------------------------------------------------------------

  // 'tiles': Leaflet, from the program's resources, over the raster tiles of params 'tiles';
  // otherwise the maps service's API from params 'api'.
  var tiles = params.get('engine') === 'tiles';

  function apiAddress() {
    if (tiles) return 'leaflet.min.js';
    var url = params.get('api') || '';
    return /^(https?|file):\/\//i.test(url) ? url : '';
  }

  function attribute(text) {
    return text.replace(/&/g, '&amp;').replace(/"/g, '&quot;')
               .replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }

  var timeout = parseInt(params.get('timeout'), 10);
  if (!(timeout > 0)) timeout = 20000;
  var address = apiAddress();
  if (address) {
    // Written while the page is parsed, so an API loader that writes its own scripts works.
    if (tiles) {
      document.write('<link rel="stylesheet" href="leaflet.css">');
      document.write('<link rel="stylesheet" href="tile_layer.css">');
      document.write('<script src="tile_layer.js"><\/script>');
    }
    document.write('<script src="' + attribute(address) +
                   '" onerror="talveroHost.apiError()"><\/script>');
  } else {
    fail('no address for the maps API', true);
  }
  var timer = setTimeout(function () {
    if (host.api === 'loading') fail('the maps API did not answer in time', false);
  }, timeout);

  function apiPresent() {
    return tiles ? !!(window.L && L.map && window.talveroTileLayer)
                 : !!(window.google && google.maps && google.maps.Map);
  }

  document.addEventListener('DOMContentLoaded', function () {
    clearTimeout(timer);
    if (apiPresent()) {
      // Also when it came after the time-out: the map replaces the message.
      host.api = 'loaded';
      host.failure = '';
      showUnavailable();
      var waiting = host.waiting;
      host.waiting = [];
      waiting.forEach(apply);
    } else {
      fail(host.failure || 'the maps API did not start', true);
    }
  });

  // --- Operations ---------------------------------------------------------------------------

  // The path comes as one text "lat,lng,lat,lng,...".
  function numbers(text) {
    return text.length ? text.split(",").map(Number) : [];
  }

  // What each engine does for an operation; the handlers below are the same for both.
  var google_ = {
    point: function (p) { return new google.maps.LatLng(p[0], p[1]); },
    map: function (op) {
      var map = new google.maps.Map(document.getElementById('div_map'), {
        center: google_.point(op.center),
        zoom: op.zoom,
        mapTypeId: op.mapTypeId,
        mapTypeControl: op.mapTypeControl,
        navigationControl: op.navigationControl,
        zoomControl: op.navigationControl,
        scaleControl: op.scaleControl,
        streetViewControl: op.streetViewControl,
        disableDoubleClickZoom: op.disableDoubleClickZoom
      });
      google.maps.event.addListener(map, 'mousemove', function (e) {
        mouseMoves.push(e.latLng.lat(), e.latLng.lng());
      });
      google.maps.event.addListener(map, 'dblclick', function (e) {
        mouseMoves.flush();
        if (host.bridge) host.bridge.doubleClick(e.latLng.lat(), e.latLng.lng());
      });
      return map;
    },
    zoom: function (zoom) { host.map.setZoom(zoom); },
    centre: function (p) { host.map.setCenter(google_.point(p)); },
    type: function (type) { host.map.setMapTypeId(type); },
    control: function (control, visible) {
      var options = {};
      options[control] = visible;
      if (control === 'navigationControl') options.zoomControl = visible;
      host.map.setOptions(options);
    },
    marker: function (op, dragged, dragEnded) {
      var options = {
        position: google_.point(op.position),
        map: host.map,
        clickable: op.clickable,
        draggable: op.draggable,
        title: op.title,
        visible: op.visible
      };
      if (op.icon) options.icon = op.icon;
      var marker = new google.maps.Marker(options);
      if (op.draggable) {
        google.maps.event.addListener(marker, 'drag', function () {
          var p = marker.getPosition();
          dragged(p.lat(), p.lng());
        });
        google.maps.event.addListener(marker, 'dragend', dragEnded);
      }
      return marker;
    },
    markerVisible: function (marker, visible) { marker.setVisible(visible); },
    circle: function (op) {
      var options = {
        center: google_.point(op.center),
        radius: op.radius,
        fillColor: op.fillColor,
        fillOpacity: op.fillOpacity,
        strokeOpacity: op.strokeOpacity,
        strokeWeight: op.strokeWeight,
        clickable: op.clickable,
        map: op.onMap ? host.map : null
      };
      if (op.zIndex !== undefined) options.zIndex = op.zIndex;
      return new google.maps.Circle(options);
    },
    polyline: function (op) {
      var flat = numbers(op.path);
      var points = new Array(flat.length >> 1);
      for (var i = 0, j = 0; j + 1 < flat.length; ++i, j += 2)
        points[i] = new google.maps.LatLng(flat[j], flat[j + 1]);
      return new google.maps.Polyline({path: points, map: op.onMap ? host.map : null});
    },
    extend: function (line, flat) {
      var linePath = line.getPath();
      for (var j = 0; j + 1 < flat.length; j += 2)
        linePath.push(new google.maps.LatLng(flat[j], flat[j + 1]));
    },
    onMap: function (object, onMap) { object.setMap(onMap ? host.map : null); },
    release: function (object) { google.maps.event.clearInstanceListeners(object); },
    resize: function () {
      var centre = host.map.getCenter();
      google.maps.event.trigger(host.map, 'resize');
      if (centre) host.map.setCenter(centre);
    }
  };

  // Leaflet has one kind of map (the tile source's); the map types stay as they are asked.
  var leaflet_ = {
    scale: null,
    map: function (op) {
      var map = L.map('div_map', {
        center: op.center,
        zoom: op.zoom,
        zoomControl: op.navigationControl,
        doubleClickZoom: !op.disableDoubleClickZoom
      });
      var layerOptions = {attribution: params.get('attribution') || '', maxZoom: 19};
      // An offline map's own zooms: beyond them its nearest tiles are scaled.
      var maxNative = parseInt(params.get('maxnative'), 10);
      if (maxNative > 0) {
        layerOptions.minNativeZoom = parseInt(params.get('minnative'), 10) || 0;
        layerOptions.maxNativeZoom = maxNative;
      }
      talveroTileLayer(map, params.get('tiles') || '', layerOptions, params.get('notiles') || '');
      leaflet_.scale = L.control.scale();
      if (op.scaleControl) leaflet_.scale.addTo(map);
      map.on('mousemove', function (e) { mouseMoves.push(e.latlng.lat, e.latlng.lng); });
      map.on('dblclick', function (e) {
        mouseMoves.flush();
        if (host.bridge) host.bridge.doubleClick(e.latlng.lat, e.latlng.lng);
      });
      return map;
    },
    zoom: function (zoom) { host.map.setZoom(zoom); },
    centre: function (p) { host.map.panTo(p, {animate: false}); },
    type: function () {},
    control: function (control, visible) {
      var c = control === 'navigationControl' ? host.map.zoomControl
            : control === 'scaleControl' ? leaflet_.scale : null;
      if (!c) return;
      if (visible) c.addTo(host.map); else c.remove();
    },
    marker: function (op, dragged, dragEnded) {
      var options = {draggable: op.draggable, interactive: op.clickable || op.draggable,
                     title: op.title};
      var marker = L.marker(op.position, options);
      if (op.icon) {
        // Standing on its bottom centre, as the maps service puts a pin, once its size is known.
        marker.setIcon(L.icon({iconUrl: op.icon}));
        var picture = new Image();
        picture.onload = function () {
          marker.setIcon(L.icon({iconUrl: op.icon, iconSize: [picture.width, picture.height],
                                 iconAnchor: [picture.width / 2, picture.height]}));
        };
        picture.src = op.icon;
      }
      if (op.draggable) {
        marker.on('drag', function () {
          var p = marker.getLatLng();
          dragged(p.lat, p.lng);
        });
        marker.on('dragend', dragEnded);
      }
      if (op.visible) marker.addTo(host.map);
      return marker;
    },
    markerVisible: function (marker, visible) { leaflet_.onMap(marker, visible); },
    circle: function (op) {
      var circle = L.circle(op.center, {
        radius: op.radius,
        fillColor: op.fillColor,
        fillOpacity: op.fillOpacity,
        color: op.fillColor,
        opacity: op.strokeOpacity,
        weight: op.strokeWeight,
        interactive: op.clickable
      });
      if (op.onMap) circle.addTo(host.map);
      return circle;
    },
    polyline: function (op) {
      var flat = numbers(op.path);
      var points = new Array(flat.length >> 1);
      for (var i = 0, j = 0; j + 1 < flat.length; ++i, j += 2) points[i] = [flat[j], flat[j + 1]];
      var line = L.polyline(points, {color: '#000000', weight: 3, interactive: false});
      if (op.onMap) line.addTo(host.map);
      return line;
    },
    extend: function (line, flat) {
      for (var j = 0; j + 1 < flat.length; j += 2) line.addLatLng([flat[j], flat[j + 1]]);
    },
    onMap: function (object, onMap) {
      if (onMap && !host.map.hasLayer(object)) object.addTo(host.map);
      if (!onMap && host.map.hasLayer(object)) object.remove();
    },
    release: function (object) { object.off(); },
    resize: function () { host.map.invalidateSize({pan: false}); }
  };

  var engine = tiles ? leaflet_ : google_;

  var handlers = {
    map: function (op) {
      if (host.map) return;  // the program makes one map
      host.map = engine.map(op);
      if (host.bridge) host.bridge.mapCreated();
    },
    zoom: function (op) { engine.zoom(op.zoom); },
    centre: function (op) { engine.centre(op.center); },
    type: function (op) { engine.type(op.mapTypeId); },
    control: function (op) { engine.control(op.control, op.visible); },
    marker: function (op) {
      var drags = new Throttle(40, function (lat, lng) {
        if (host.bridge) host.bridge.markerDrag(op.id, lat, lng);
      });
      // The last position always arrives.
      host.objects[op.id] = engine.marker(op, function (lat, lng) { drags.push(lat, lng); },
                                          function () { drags.flush(); });
    },
    markerVisible: function (op) {
      var marker = host.objects[op.id];
      if (marker) engine.markerVisible(marker, op.visible);
    },
    circle: function (op) { host.objects[op.id] = engine.circle(op); },
    circleOnMap: function (op) {
      var circle = host.objects[op.id];
      if (circle) engine.onMap(circle, op.onMap);
    },
    polyline: function (op) { host.objects[op.id] = engine.polyline(op); },
    extend: function (op) {
      var line = host.objects[op.id];
      if (line) engine.extend(line, numbers(op.path));
    },
    polylineOnMap: function (op) {
      var line = host.objects[op.id];
      if (line) engine.onMap(line, op.onMap);
    },
    release: function (op) {
      // The objects stay as they are; the program will not name them again.
      op.ids.forEach(function (id) {
        var object = host.objects[id];
        if (!object) return;
        engine.release(object);
        delete host.objects[id];
      });
    }
  };

  // The map area changes size with the window (and gets its size when its tab first shows):
  // the map keeps its centre.
  window.addEventListener('resize', function () {
    if (host.map) engine.resize();
  });

  function apply(op) {
    var handler = handlers[op.op];
    if (!handler) {
      console.error('talvero map: unknown operation ' + op.op);
      return;
    }
    try {
      handler(op);
    } catch (e) {
      // One operation that fails leaves the others to run.
      console.error('talvero map: ' + op.op + ': ' + (e && e.message ? e.message : e));
    }
  }

  function run(batch, operations) {
    var start = performance.now();
    for (var i = 0; i < operations.length; ++i) {
      var op = operations[i];
      if (op.op === 'init') {
        host.unavailableText = typeof op.unavailable === 'string' ? op.unavailable : '';
        showUnavailable();
      } else if (host.api === 'loaded') {
        apply(op);
      } else if (host.keepWaiting) {
        host.waiting.push(op);
      }
    }
    host.bridge.batchApplied(batch, performance.now() - start);
  }

  // --- The channel to the program ----------------------------------------------------------

  function connect() {
    if (typeof qt === 'undefined' || !qt.webChannelTransport || host.bridge) return false;
    new QWebChannel(qt.webChannelTransport, function (channel) {
      host.bridge = channel.objects.talvero;
      host.bridge.operations.connect(run);
      reportFailure();
      host.bridge.hostReady();
    });
    return true;
  }
  if (!connect()) document.addEventListener('DOMContentLoaded', connect);
})();
