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

  function apiAddress() {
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
    document.write('<script src="' + attribute(address) +
                   '" onerror="talveroHost.apiError()"><\/script>');
  } else {
    fail('no address for the maps API', true);
  }
  var timer = setTimeout(function () {
    if (host.api === 'loading') fail('the maps API did not answer in time', false);
  }, timeout);

  document.addEventListener('DOMContentLoaded', function () {
    clearTimeout(timer);
    if (window.google && google.maps && google.maps.Map) {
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

  function latLng(p) {
    return new google.maps.LatLng(p[0], p[1]);
  }

  // The path comes as one text "lat,lng,lat,lng,...".
  function numbers(text) {
    return text.length ? text.split(",").map(Number) : [];
  }

  function path(text) {
    var flat = numbers(text);
    var points = new Array(flat.length >> 1);
    for (var i = 0, j = 0; j + 1 < flat.length; ++i, j += 2)
      points[i] = new google.maps.LatLng(flat[j], flat[j + 1]);
    return points;
  }

  function mapOrNone(onMap) {
    return onMap ? host.map : null;
  }

  var handlers = {
    map: function (op) {
      if (host.map) return;  // the program makes one map
      host.map = new google.maps.Map(document.getElementById('div_map'), {
        center: latLng(op.center),
        zoom: op.zoom,
        mapTypeId: op.mapTypeId,
        mapTypeControl: op.mapTypeControl,
        navigationControl: op.navigationControl,
        zoomControl: op.navigationControl,
        scaleControl: op.scaleControl,
        streetViewControl: op.streetViewControl,
        disableDoubleClickZoom: op.disableDoubleClickZoom
      });
      google.maps.event.addListener(host.map, 'mousemove', function (e) {
        mouseMoves.push(e.latLng.lat(), e.latLng.lng());
      });
      google.maps.event.addListener(host.map, 'dblclick', function (e) {
        mouseMoves.flush();
        if (host.bridge) host.bridge.doubleClick(e.latLng.lat(), e.latLng.lng());
      });
      if (host.bridge) host.bridge.mapCreated();
    },
    zoom: function (op) { host.map.setZoom(op.zoom); },
    centre: function (op) { host.map.setCenter(latLng(op.center)); },
    type: function (op) { host.map.setMapTypeId(op.mapTypeId); },
    control: function (op) {
      var options = {};
      options[op.control] = op.visible;
      if (op.control === 'navigationControl') options.zoomControl = op.visible;
      host.map.setOptions(options);
    },
    marker: function (op) {
      var options = {
        position: latLng(op.position),
        map: host.map,
        clickable: op.clickable,
        draggable: op.draggable,
        title: op.title,
        visible: op.visible
      };
      if (op.icon) options.icon = op.icon;
      var marker = new google.maps.Marker(options);
      if (op.draggable) {
        var drags = new Throttle(40, function (lat, lng) {
          if (host.bridge) host.bridge.markerDrag(op.id, lat, lng);
        });
        google.maps.event.addListener(marker, 'drag', function () {
          var p = marker.getPosition();
          drags.push(p.lat(), p.lng());
        });
        // The last position always arrives.
        google.maps.event.addListener(marker, 'dragend', function () { drags.flush(); });
      }
      host.objects[op.id] = marker;
    },
    markerVisible: function (op) {
      var marker = host.objects[op.id];
      if (marker) marker.setVisible(op.visible);
    },
    circle: function (op) {
      var options = {
        center: latLng(op.center),
        radius: op.radius,
        fillColor: op.fillColor,
        fillOpacity: op.fillOpacity,
        strokeOpacity: op.strokeOpacity,
        strokeWeight: op.strokeWeight,
        clickable: op.clickable,
        map: mapOrNone(op.onMap)
      };
      if (op.zIndex !== undefined) options.zIndex = op.zIndex;
      host.objects[op.id] = new google.maps.Circle(options);
    },
    circleOnMap: function (op) {
      var circle = host.objects[op.id];
      if (circle) circle.setMap(mapOrNone(op.onMap));
    },
    polyline: function (op) {
      host.objects[op.id] = new google.maps.Polyline({
        path: path(op.path),
        map: mapOrNone(op.onMap)
      });
    },
    extend: function (op) {
      var line = host.objects[op.id];
      if (!line) return;
      var linePath = line.getPath();
      var flat = numbers(op.path);
      for (var j = 0; j + 1 < flat.length; j += 2)
        linePath.push(new google.maps.LatLng(flat[j], flat[j + 1]));
    },
    polylineOnMap: function (op) {
      var line = host.objects[op.id];
      if (line) line.setMap(mapOrNone(op.onMap));
    },
    release: function (op) {
      // The objects stay as they are; the program will not name them again.
      op.ids.forEach(function (id) {
        var object = host.objects[id];
        if (!object) return;
        google.maps.event.clearInstanceListeners(object);
        delete host.objects[id];
      });
    }
  };

  // The map area changes size with the window (and gets its size when its tab first shows):
  // the map keeps its centre.
  window.addEventListener('resize', function () {
    if (!host.map) return;
    var centre = host.map.getCenter();
    google.maps.event.trigger(host.map, 'resize');
    if (centre) host.map.setCenter(centre);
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
